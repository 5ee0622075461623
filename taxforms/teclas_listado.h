#pragma once

#include <QString>

namespace forms {
class Ventana;
}

namespace fiscarn {

// The window keys of the tax forms' print and listing windows, seen before the focused control.

// Down moves to the next control and Up to the previous one, both swallowed; Up in the first box (while
// `campoActual` is `primera`) goes to the chosen one of the two option buttons `opciones` instead and is
// passed on.
void TeclaFlechaListado(forms::Ventana& ventana, int& keyCode, int campoActual, int primera,
                        const QString& opciones);
// Enter moves to the next control; both Enter and Escape are swallowed; the answer is whether it was Escape,
// which closes the window.
bool TeclaSalidaListado(forms::Ventana& ventana, int& keyAscii);
// On unloading: the calling window enabled again, the focus on its box Text1(INDICE).
void DevuelveFocoListado(forms::Ventana* llamadora);

} // namespace fiscarn
