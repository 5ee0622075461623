#pragma once

#include "agreements/extras/reglas_extras.h"

#include "platform/forms/field_table.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace forms {
class Ventana;
struct EventArgs;
} // namespace forms

namespace pactor {

// The 124 extras boxes Text3(1) to Text3(124) of an agreement window (extras_convenio.h tells what each
// holds), with the keys each takes and what leaving one checks and formats, by the rules of the window's
// level. Built with the window's controls; it takes the boxes' KeyPress and KeyDown.
class CajasExtras {
public:
    CajasExtras(forms::Ventana& ventana, extras::ReglasCajas reglas);

    // The boxes' rows of the window's field table: each box's length; a filled box selected whole as it
    // gets the focus, after `entra`; and as it is left, after `deja`, its column's order checked (a value
    // out of order is refused: ten beeps, the box emptied and the focus kept) and its format applied.
    std::vector<forms::FieldRow> filas(const std::function<void(forms::Control&)>& entra,
                                       const std::function<void(forms::Control&)>& deja) const;

    QStringList textos() const;
    void muestra(const QStringList& cajas);
    void vacia();

private:
    forms::Control& caja(int indice) const;
    // A key typed: a selection empties the whole box first, then the box's rules.
    void teclaPulsada(forms::EventArgs& a) const;
    // A box that reads 10 or 100 lets no editing key through, only typed characters.
    void teclaAbajo(forms::EventArgs& a) const;
    bool enOrden(forms::Control& caja) const;

    forms::Ventana& ventana_;
    extras::ReglasCajas reglas_;
};

} // namespace pactor
