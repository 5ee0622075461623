/*
 * Reads a member of a window's Text1 control array as a double; both readers take the text from
 * one helper and differ only in the parser applied to it.
 */
#include "general/ui/cifra_caja.h"

#include "general/core/bas_general.h"

#include "platform/forms/figure_entry.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/numbers.h"

namespace general {
namespace {

QString textoCifra(const forms::Ventana& ventana, int indice) {
    forms::Control& caja = ventana.control(QStringLiteral("Text1"), indice);
    auto* texto = dynamic_cast<forms::TextBox*>(&caja);
    // A control that is no TextBox falls back to its plain Text property.
    return texto ? forms::figureText(*texto) : caja.prop("Text").toString();
}

} // namespace

double CifraCaja(const forms::Ventana& ventana, int indice) {
    return rt::Val(textoCifra(ventana, indice));
}

double ImporteCaja(const forms::Ventana& ventana, int indice) {
    return ConvierteNumero(textoCifra(ventana, indice));
}

} // namespace general
