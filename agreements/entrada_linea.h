#pragma once

#include "agreements/lineas/linea_concepto.h"

namespace forms {
class Ventana;
}

// The line entry of the agreement windows, the same at every level: the concept number Text2(1), its reduced
// text Text2(2), the kind Combo1(1), A/D Combo1(2), the twelve marks Check1(1) to Check1(12) and the amount
// Text2(3).
namespace pactor {

// Sets the entry's lists up: the kinds and A/D with the lengths of their codes, no completion from the lists
// (a box holds what is typed), and A/D on "A".
void PreparaEntrada(forms::Ventana& ventana);
// A key typed into the kind box: its selection goes and the caret goes to its end first, then the key
// becomes what the box takes (ValidaTipos). True when the key asks for the formula choice instead.
bool TeclaEnTipo(forms::Ventana& ventana, int& tecla);
// A key typed into the A/D box: A or D, in either case, replaces its letter; any other key beeps ten times
// and leaves the letter it held.
void TeclaEnAbono(forms::Ventana& ventana, int& tecla);

// A line into the entry: the kind and A/D without their blanks, a mark ticked exactly when it holds "X".
void MuestraLinea(forms::Ventana& ventana, const LineaConcepto& linea);
// The entry as a line: the kind and A/D without their blanks, a ticked mark as "X" and any other as empty.
LineaConcepto LeeLinea(const forms::Ventana& ventana);
// Empties the entry from Text2(desde) on (1 the whole entry, 2 all but the number, 3 the amount alone), with
// an empty kind, "A" and no mark.
void LimpiaEntrada(forms::Ventana& ventana, int desde);

} // namespace pactor
