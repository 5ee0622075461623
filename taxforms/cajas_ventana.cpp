/*
 * Reads and writes a window's Text1 boxes by index, looking the control up on each call, so the
 * window must outlive this object.
 */
#include "taxforms/cajas_ventana.h"

#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

namespace fiscarn {

forms::TextBox& CajasVentana::caja(int indice) const {
    return ventana_.get<forms::TextBox>(QStringLiteral("Text1"), indice);
}

QString CajasVentana::Text1(int indice) const {
    return caja(indice).Text();
}

void CajasVentana::SetText1(int indice, const QString& texto) {
    caja(indice).SetText(texto);
}

int CajasVentana::MaxLength(int indice) const {
    return caja(indice).MaxLength();
}

} // namespace fiscarn
