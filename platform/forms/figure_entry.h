#pragma once

#include <QString>

class QWidget;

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

// Whether a box read as a number has the rule of what it holds: a figure, the rule of a code that is no
// figure, or the shape of a date ("12/05") its field table gives it.
bool hasNumberRule(const TextBox& box);

// The property a box read as a number carries, and the start of the warning told when such a box has no
// figure: a test fails on that warning wherever a window's handler reads the box.
inline constexpr char kReadAsNumber[] = "tovelReadAsNumber";
inline constexpr char kUnboundNumber[] = "Box read as a number without a figure: ";
// The text of a box of a figure, the one road by which a window's handlers read a box as a number: the box
// is marked as read so, and one the user may type into that has no figure is warned about, naming it.
QString figureText(TextBox& box);
// The same mark and warning for the box a number conversion reads a text of (TextBox::handing): the
// runtime's conversions report every text they read here.
void markReadAsNumber(const QString& text);

} // namespace forms
