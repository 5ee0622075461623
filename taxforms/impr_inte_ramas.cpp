#include "taxforms/impr_inte_ramas.h"

#include "taxforms/impr_inte.h"

#include <vector>

namespace fiscarn {

const RamaHojas& RamaDeHojas(const QString& ventana) {
    using F = FocoHojas;
    using P = PeriodoHojas;
    static const std::vector<RamaHojas> ramas = {
        {"M190MA01", "ABCDEFGHIJKL", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera190},
        {"M180MA01", "12", P::ComoSeTeclea, F::ImpresoraOUltima},
        {"M193MA01", "ABC", P::MensualODetallado, F::PeriodoOClave},
        {"M194MA01", "", P::MensualODetallado, F::Periodo},
        {"M347MA01", "ABCDE", P::ComoSeTeclea, F::ImpresoraOUltima},
        {"E347MA01", "", P::ComoSeTeclea, F::ImpresoraOUltima},
        {"M347MA02", "", P::ComoSeTeclea, F::ImpresoraOUltima},
        {"E347MA02", "", P::ComoSeTeclea, F::ImpresoraOUltima},
        {"M415MA01", "CVP", P::ComoSeTeclea, F::ImpresoraOUltima, nullptr, 298, 205.2, 67.733333344},
        {"M349MA01", "1234", P::TrimestralAnual, F::ImpresoraOClaves},
    };
    static const RamaHojas ninguna;
    const QString nombre = ventana.toUpper();
    for (const RamaHojas& r : ramas)
        if (r.ventana == nombre) return r;
    return ninguna;
}

} // namespace fiscarn
