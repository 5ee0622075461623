#include "datos_calculo.h"

#include "store/records/reg_empresa_activa.h"
#include "store/schema/database_files.h"

namespace datos_calculo {

testkit::Row fila(const std::map<int, rt::Variant>& campos) {
    testkit::Row valores(campos.empty() ? 0 : campos.rbegin()->first + 1, rt::Variant(rt::Null));
    for (const auto& [posicion, valor] : campos) valores[posicion] = valor;
    return valores;
}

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

Empresa::Empresa(const QString& cambioEuro) {
    sesion.RutaDatos = carpeta.dataFolder();
    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    records::empresa_activa::CambioEuro.graba(sesion.RegEmpresaActiva, cambioEuro);
}

std::shared_ptr<dao::Database> Empresa::anio(const QString& anio,
                                             const std::vector<testkit::TableRows>& tablas) const {
    using schema::DatabaseKind;
    return testkit::buildTables(carpeta.dataFolder(),
                                schema::databaseFileName(DatabaseKind::CompanyYear, "00001", anio),
                                DatabaseKind::CompanyYear, tablas);
}

std::shared_ptr<dao::Database> Empresa::empresa(const std::vector<testkit::TableRows>& tablas) const {
    using schema::DatabaseKind;
    return testkit::buildTables(carpeta.dataFolder(),
                                schema::databaseFileName(DatabaseKind::Company, "00001", {}),
                                DatabaseKind::Company, tablas);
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
