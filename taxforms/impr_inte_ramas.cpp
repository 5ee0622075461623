/*
 * Finds, by a window's name, the table row that ties it to the ImprInte listing to run and to that
 * listing's key, period and focus settings.
 */
#include "taxforms/impr_inte_ramas.h"

#include "taxforms/impr_inte.h"

#include <vector>

namespace fiscarn {

const RamaHojas& RamaDeHojas(const QString& ventana) {
    using F = FocoHojas;
    using P = PeriodoHojas;
    // Built once, on the first call, so the references returned stay valid afterwards. Only the
    // M415MA01 row gives the three trailing numbers; the others keep the defaults.
    static const std::vector<RamaHojas> ramas = {
        {"M190MA01", "ABCDEFGHIJKL", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera190},
        {"M180MA01", "12", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera180},
        {"M193MA01", "ABC", P::MensualODetallado, F::PeriodoOClave, &ImprInte::Genera193},
        {"M194MA01", "", P::MensualODetallado, F::Periodo, &ImprInte::Genera194},
        {"M347MA01", "ABCDE", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera347_1},
        {"E347MA01", "", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera347_1},
        {"M347MA02", "", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera347_2},
        {"E347MA02", "", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera347_2},
        {"M415MA01", "CVP", P::ComoSeTeclea, F::ImpresoraOUltima, &ImprInte::Genera415, 298, 205.2, 67.733333344},
        {"M349MA01", "1234", P::TrimestralAnual, F::ImpresoraOClaves, &ImprInte::Genera349},
    };
    static const RamaHojas ninguna;
    // The comparison is case-sensitive and the table is in capitals, so "m190ma01" matches only
    // once raised.
    const QString nombre = ventana.toUpper();
    for (const RamaHojas& r : ramas)
        if (r.ventana == nombre) return r;
    return ninguna;
}

} // namespace fiscarn
