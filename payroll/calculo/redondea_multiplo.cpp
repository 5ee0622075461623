/*
 * Rounds by dividing the amount by the unit, rounding the quotient and multiplying back; the
 * numeric overload only converts to text and passes on.
 */
#include "payroll/calculo/redondea_multiplo.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "payroll/calculo/estado_calculo.h"
#include "platform/runtime/numbers.h"

namespace rendak {

QString RedondeaMultiplo(double importe, double unidad, bool euros) {
    // The amount goes through its 15-digit text, as an amount handed over as text would.
    return RedondeaMultiplo(rt::CStr(importe), unidad, euros);
}

QString RedondeaMultiplo(const QString& importe, double unidad, bool euros) {
    const double cantidad = general::ConvierteNumero(importe);
    const QString formatoResultado = formatoImporte(euros);
    // Must come before the division below.
    if (unidad == 0) return general::FormateaImporte(kAnchoImporte, cantidad, formatoResultado);

    const QString formatoCociente = euros ? QStringLiteral("212 N") : QStringLiteral("200 N");
    // Formatting does the rounding and the text is read back: in pesetas, 1260 in units of 50
    // gives 25.2, then 25, hence 1250.
    const double cociente =
        general::ConvierteNumero(general::FormateaImporte(kAnchoImporte, cantidad / unidad, formatoCociente));
    return general::FormateaImporte(kAnchoImporte, unidad * cociente, formatoResultado);
}

} // namespace rendak
