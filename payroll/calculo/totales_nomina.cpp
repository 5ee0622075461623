#include "payroll/calculo/totales_nomina.h"

namespace rendak {
namespace {

constexpr int PrimeraMarca = 5; // "CC"; column k + 4 marks element k
constexpr int UltimaMarca = 15; // "VAC"
constexpr int TotalLineas = 12;
constexpr int UltimaDeduccion = 150;
constexpr int UltimoConcepto = 200;

// The amount column a mark adds: the natural-days whole month for the sick-leave complements, the 30-day
// whole month for extra pays and vacations, the payslip's own days otherwise.
int columnaImporte(int marca) {
    if (marca == 12 || marca == 13) return 23;
    if (marca == 14 || marca == 15) return 21;
    return 19;
}

} // namespace

void CalculaTotalesNomina(EstadoCalculo& estado) {
    estado.TotalesNomina.vacia();
    const auto& m = estado.MatrizConceptos;
    for (int concepto = 1; concepto <= UltimoConcepto; ++concepto) {
        if (celdaVacia(m(concepto, 19))) continue;
        const QString clase = m(concepto, 4).toString();
        double signo = 0;
        if (clase == QLatin1String("A"))
            signo = 1;
        else if (clase == QLatin1String("D") && concepto <= UltimaDeduccion)
            signo = -1;
        if (signo == 0) continue;
        for (int marca = PrimeraMarca; marca <= UltimaMarca; ++marca) {
            if (m(concepto, marca).toString() != QLatin1String("X")) continue;
            const double importe = EstadoCalculo::leeImporte(m(concepto, columnaImporte(marca)));
            estado.sumaImporte(estado.TotalesNomina(marca - 4), signo * importe);
        }
        estado.sumaImporte(estado.TotalesNomina(TotalLineas),
                           signo * EstadoCalculo::leeImporte(m(concepto, 19)));
    }
}

} // namespace rendak
