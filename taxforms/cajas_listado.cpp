/*
 * Builds one field-table row for each box, wiring focus changes to the caller's two functions,
 * which receive the box's index. Each row keeps its own copies of them, so they may outlive this
 * call.
 */
#include "taxforms/cajas_listado.h"

#include "general/core/bas_general.h"

#include "platform/forms/control.h"

namespace fiscarn {

std::unique_ptr<forms::FieldTable> CajasListado(forms::Ventana& ventana, int cajas,
                                                std::initializer_list<int> cifras,
                                                std::function<void(int)> entra,
                                                std::function<void(int)> deja) {
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= cajas; ++i)
        filas.push_back({.control = "Text1",
                         .index = i,
                         .leave = [deja](forms::Control& caja) { deja(caja.Index()); },
                         .enter = [entra](forms::Control& caja) { entra(caja.Index()); }});
    // Boxes count from 1 and rows from 0: box 3 is filas[2]. Each number must lie between 1 and
    // cajas, as the index is unchecked.
    for (const int cifra : cifras) filas[std::size_t(cifra - 1)].figure = general::Entero;
    return std::make_unique<forms::FieldTable>(ventana, std::move(filas));
}

} // namespace fiscarn
