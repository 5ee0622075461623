/*
 * Builds the rows, company session and calculation state that payroll tests start from. The
 * company code "00001" is written both in the session and in the state, so the two must change
 * together.
 */
#include "datos_calculo.h"

namespace datos_calculo {

// Positions missing from the list, such as 4 to 6, 12 and 13, stay Null.
testkit::Row filaTc(const LineaTc& l) {
    return fila({{0, l.tipo},
                 {1, l.mes},
                 {2, l.trabajador},
                 {3, l.situacion},
                 {7, QString::number(l.linea)},
                 {8, l.epigrafe},
                 {9, l.dias},
                 {10, l.clave},
                 {11, l.importe},
                 {14, l.diasDeduccion},
                 {15, l.claveDeduccion},
                 {19, l.moneda}});
}

// Only the code and the euro rate carry values; the year and the dates stay null.
Empresa::Empresa(const QString& cambioEuro) : SessionFixture(QString()) {
    setCompany({.codigo = "00001",
                .nombre = {},
                .anio = {},
                .fecha = {},
                .imputacion = {},
                .cambioEuro = cambioEuro});
}

rendak::EstadoCalculo estado(const char* moneda, const char* mes, const char* anio) {
    rendak::EstadoCalculo e;
    e.fijaMoneda(moneda);
    e.EmpresaCalculo = QStringLiteral("00001");
    e.TrabajadorCalculo = QStringLiteral("00007");
    e.SituacionCalculo = QStringLiteral("002");
    e.MesCalculo = mes;
    e.AnioCalculo = anio;
    e.MesConvenioRef = QString();
    e.AnioConvenioRef = QString();
    return e;
}

} // namespace datos_calculo
