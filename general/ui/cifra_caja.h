#pragma once

#include <QString>

namespace forms {
class Ventana;
}

namespace general {

// The number the box Text1(indice) of a window holds, the one road by which a handler reads a box as a
// number: a box of a figure, which its row of the window's field table declares (a box read so without one
// is warned about). The whole number at its front (a code, a month, a year: Val), or the figure with its
// decimal comma.
double CifraCaja(const forms::Ventana& ventana, int indice);
double ImporteCaja(const forms::Ventana& ventana, int indice);

} // namespace general
