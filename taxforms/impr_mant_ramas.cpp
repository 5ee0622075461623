#include "taxforms/impr_mant_ramas.h"

#include "taxforms/impr_mant.h"

#include <vector>

namespace fiscarn {

const RamaListado& RamaDeListado(const QString& ventana) {
    // The record windows whose listings are built; the further tax forms' windows add theirs here.
    static const std::vector<RamaListado> ramas = {
        {QStringLiteral("M190MA01"), QStringLiteral("ABCDEFGHIJKLM"), QStringLiteral("TrimestralMensualAnual"),
         FocoListado::Periodo, &ImprMant::Genera190},
    };
    static const RamaListado ninguna;
    const QString nombre = ventana.toUpper();
    for (const RamaListado& r : ramas)
        if (r.ventana == nombre) return r;
    return ninguna;
}

} // namespace fiscarn
