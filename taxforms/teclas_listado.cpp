/*
 * Takes the key variables by reference: setting one to 0 is what swallows the key, and a key not
 * handled here keeps its value. Arrows are matched as key codes, Enter and Escape as characters.
 */
#include "taxforms/teclas_listado.h"

#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/ventana.h"

namespace fiscarn {

void TeclaFlechaListado(forms::Ventana& ventana, int& keyCode, int campoActual, int primera,
                        const QString& opciones) {
    if (keyCode == forms::vbKeyDown) {
        keyCode = 0;
        ventana.tabToNext(false);
    } else if (keyCode == forms::vbKeyUp) {
        if (campoActual == primera) {
            // Button 1 gets the focus whenever button 0 is not chosen, even if neither is.
            auto& primeraOpcion = ventana.get<forms::OptionButton>(opciones, 0);
            (primeraOpcion.Value() ? primeraOpcion : ventana.get<forms::OptionButton>(opciones, 1)).SetFocus();
            return;
        }
        keyCode = 0;
        ventana.tabToNext(true);
    }
}

bool TeclaSalidaListado(forms::Ventana& ventana, int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
        keyAscii = 0;
        ventana.tabToNext(false);
    } else if (keyAscii == forms::vbKeyEscape) {
        keyAscii = 0;
        return true;
    }
    return false;
}

void DevuelveFocoListado(forms::Ventana* llamadora) {
    if (!llamadora) return;
    // Enabled before the box is asked, since a disabled window's controls cannot take the focus; a
    // missing box leaves the focus as it was.
    llamadora->SetEnabled(true);
    const int indice = llamadora->callByName(QStringLiteral("INDICE")).toInt();
    forms::Control* caja = llamadora->findControl(QStringLiteral("Text1"), indice);
    if (caja && caja->canTakeFocus()) caja->SetFocus();
}

} // namespace fiscarn
