/*
 * Prices the vacation days of the month from the incident matrix and writes the result as concept
 * 185, leaving that concept untouched when there is no vacation row.
 */
#include "payroll/calculo/importe_vacaciones.h"

#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/linea_devengo.h"

namespace rendak {
namespace {

constexpr int ConceptoVacaciones = 185;
constexpr int TotalVacaciones = 11;
constexpr double DiasMesVacaciones = 30; // a whole month's vacation total, whatever the month's length

bool esVacaciones(const Celda& tipo) {
    return tipo.toString() == QLatin1String("11");
}

} // namespace

QString CalculaImporteVacaciones(const EstadoCalculo& estado) {
    double dias = 0;
    for (int fila = 1; fila <= 10; ++fila)
        if (esVacaciones(estado.MatrizIncidencias(fila, 1)))
            dias += LeeDias(estado.MatrizIncidencias(fila, 3));
    // With 10 days and a vacation total of 1500, the pay is 10 * (1500 / 30) = 500; rounding comes
    // once, at the end.
    return estado.importe(
        dias * (EstadoCalculo::leeImporte(estado.TotalesNomina(TotalVacaciones)) / DiasMesVacaciones));
}

void CalculaVacaciones(EstadoCalculo& estado) {
    bool hayVacaciones = false;
    for (int fila = 1; fila <= 10; ++fila) hayVacaciones |= esVacaciones(estado.MatrizIncidencias(fila, 1));
    // The test is on rows, not days: a vacation row with zero days still rewrites the concept.
    if (!hayVacaciones) return;
    const QString importe = CalculaImporteVacaciones(estado);
    auto& m = estado.MatrizConceptos;
    m(ConceptoVacaciones, 17) = importe;
    m(ConceptoVacaciones, 18) = QString();
    PonLineaDevengo(estado, ConceptoVacaciones, EstadoCalculo::leeImporte(importe));
}

} // namespace rendak
