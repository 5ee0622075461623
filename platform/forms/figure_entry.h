#pragma once

#include <QString>

namespace forms {

class TextBox;
class Ventana;

// What a box of a figure does as the user enters and leaves it, wherever it stands (a field table's row, or a
// box a window's handlers read): entering it selects its figure, the caret at its end, so that what is typed
// replaces it; leaving it, keys it refused are told and the user says whether what the box took stands.

// The figure selected and the refused keys forgotten: the box is entered.
void enterFigure(TextBox& box);
// What is wrong with the figure a box holds as it is left or saved: keys it refused since it was entered, or
// what it took of them that the user did not keep, or no figure whole; empty when nothing is, or when the box
// has no figure or takes no input.
QString figureFault(const TextBox& box);
// Whether a box of a figure may be left: nothing is wrong, or the user keeps what the box took of a figure
// typed. Otherwise the user has been told, and the box has the focus back with its figure selected.
bool figureHolds(Ventana& window, TextBox& box);

} // namespace forms
