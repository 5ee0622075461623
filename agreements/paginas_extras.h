#pragma once

#include "agreements/extras/reglas_extras.h"

#include <QStringList>
#include <cstdint>
#include <functional>

namespace forms {
class Ventana;
struct EventArgs;
} // namespace forms

namespace pactor {

// How an agreement window's extras boxes behave where the levels differ.
struct OpcionesPaginas {
    extras::ReglasCajas reglas;
    // Entering a filled box selects its text, so that the first key replaces it; otherwise the caret goes to
    // the start.
    bool seleccionaAlEntrar = false;
    // The text colour of the box entered, on the highlight colour, while the window's key is on show.
    std::uint32_t textoResaltado = 0x808080;
};

// The extras boxes Text3(1) to Text3(124) of an agreement window, on the pages 1 and 2 of its tab control
// SSTab1 (see extras_convenio.h): each takes the keys of its kind, beeping ten times at a refused year
// letter; is left in its format, and a value out of its column's order is refused with ten beeps, the box
// emptied and the focus kept. A box reading "10" or "100" ignores Delete and the caret keys. Entering the
// first seniority box shows page 2.
class PaginasExtras {
public:
    // `entra` hears the index of each box entered; `hayClave` tells whether the window shows a key, which
    // highlights the box entered.
    PaginasExtras(forms::Ventana& ventana, OpcionesPaginas opciones, std::function<void(int)> entra,
                  std::function<bool()> hayClave);

    QStringList textos() const;
    void muestra(const QStringList& cajas);
    void vacia();
    // The box being edited, when it is an extras box, left for the save button, so that what a save stores is
    // its formatted text in its column's order, and then every figure judged; false when a box refused its
    // value, or the user did not keep a figure that is not what was typed, and that box has the focus.
    bool dejaCajaActual();

private:
    void entraCaja(forms::EventArgs& a);
    void dejaCaja(forms::EventArgs& a);
    void pulsaTecla(forms::EventArgs& a);
    void bajaTecla(forms::EventArgs& a);

    forms::Ventana& ventana_;
    OpcionesPaginas opciones_;
    std::function<void(int)> entra_;
    std::function<bool()> hayClave_;
};

// Ten beeps: the answer of the extras boxes and of the credit or deduction box to a wrong key.
void PitaDiezVeces();

} // namespace pactor
