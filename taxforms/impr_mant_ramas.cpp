/*
 * Turns the name of a calling window into the settings ImprMant works by: key list, period rule,
 * first focus and listing method. The table is static and built on the first call, so the returned
 * references stay valid and callers may keep them. A new calling window needs an entry here to get
 * a listing.
 */
#include "taxforms/impr_mant_ramas.h"

#include "taxforms/impr_mant.h"

#include <vector>

namespace fiscarn {

const RamaListado& RamaDeListado(const QString& ventana) {
    // The record windows of the further tax forms are not in the system: they reach their listings by name.
    static const std::vector<RamaListado> ramas = {
        {QStringLiteral("M190MA01"), QStringLiteral("ABCDEFGHIJKLM"),
         QStringLiteral("TrimestralMensualAnual"), FocoListado::Periodo, &ImprMant::Genera190},
        {QStringLiteral("M180MA01"), QStringLiteral("12"), QStringLiteral("TrimestralMensualAnual"),
         FocoListado::Periodo, &ImprMant::Genera180},
        {QStringLiteral("M193MA01"),
         QStringLiteral("ABC"),
         {},
         FocoListado::ClaveOMostrar,
         &ImprMant::Genera193},
        {QStringLiteral("M415MA01"),
         QStringLiteral("CVP"),
         {},
         FocoListado::ClaveOMostrar,
         &ImprMant::Genera415},
        {QStringLiteral("M347MA01"),
         QStringLiteral("ABCDE"),
         {},
         FocoListado::ClaveOMostrar,
         &ImprMant::Genera347MA01},
        {QStringLiteral("M347MA02"), {}, {}, FocoListado::Mostrar, &ImprMant::Genera347MA02},
        {QStringLiteral("M194MA01"), {}, {}, FocoListado::Mostrar, &ImprMant::Genera194},
        {QStringLiteral("M349MA01"),
         {},
         QStringLiteral("TrimestralAnual"),
         FocoListado::PeriodoOMostrar,
         &ImprMant::Genera349},
    };
    // Its default members are the answer for unknown names: empty rules, no focus and a null
    // listing pointer, which Impresora_Click tests before calling.
    static const RamaListado ninguna;
    // Only the name looked for is converted, so table entries must be in capitals: "m190ma01"
    // finds M190MA01.
    const QString nombre = ventana.toUpper();
    for (const RamaListado& r : ramas)
        if (r.ventana == nombre) return r;
    return ninguna;
}

} // namespace fiscarn
