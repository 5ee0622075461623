#include "payroll/calculo/prestacion_enfermedad.h"

#include "payroll/calculo/cuenta_dias.h"

#include <algorithm>

namespace rendak {
namespace {

constexpr double DiasCarencia = 3;      // waiting days, not paid
constexpr double DiasSegundoTramo = 15; // the days before the later stage
constexpr double UltimoDiaSesenta = 20; // the last day at 60 %
constexpr double Sesenta = 60;
constexpr double SetentaYCinco = 75;

struct Reparto {
    double sesenta = 0;
    double setentaYCinco = 0;
};

// The row's days in the month after day `umbral` of the sick leave, split between 60 % and 75 %: the leave
// reaches day `fin` at the end of the row's part of the month, which has `enMes` days.
Reparto reparte(double fin, double enMes, double umbral) {
    const double antes = fin - enMes;
    Reparto r;
    if (fin < umbral) return r;
    if (antes <= umbral) {
        r.sesenta = fin > UltimoDiaSesenta ? UltimoDiaSesenta - umbral : fin - umbral;
        r.setentaYCinco = fin > UltimoDiaSesenta ? fin - UltimoDiaSesenta : 0;
    } else if (antes > UltimoDiaSesenta) {
        r.setentaYCinco = enMes;
    } else {
        r.setentaYCinco = fin - UltimoDiaSesenta;
        r.sesenta = std::min(fin, UltimoDiaSesenta) - antes;
    }
    if (r.sesenta < 1) r.sesenta = 0;
    if (r.setentaYCinco < 1) r.setentaYCinco = 0;
    return r;
}

} // namespace

void CalculaPrestacionEnfermedad(EstadoCalculo& estado, int fila) {
    auto& m = estado.MatrizIncidencias;
    const double base = EstadoCalculo::leeImporte(m(fila, 9));
    const double fin = LeeDias(m(fila, 2)) + LeeDias(m(fila, 15));
    const double enMes = LeeDias(m(fila, 3));
    const auto importe = [&](const Reparto& r) {
        return estado.importe(base * (Sesenta * r.sesenta / 100 + SetentaYCinco * r.setentaYCinco / 100));
    };

    m(fila, 7) = importe(reparte(fin, enMes, DiasCarencia));
    const Reparto desdeDieciseis = reparte(fin, enMes, DiasSegundoTramo);
    m(fila, 8) = importe(desdeDieciseis);
    m(fila, 14) = EstadoCalculo::leeImporte(m(fila, 8)) != 0
                      ? desdeDieciseis.sesenta + desdeDieciseis.setentaYCinco
                      : 0.0;
}

} // namespace rendak
