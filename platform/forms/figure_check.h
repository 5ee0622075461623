#pragma once

#include <QStringList>

namespace forms {

class Ventana;

// The boxes of figures of a window that have no figure: each right-aligned single-line text box the user may
// type into (the layouts' mark of a box of amounts, percentages, hours, days or codes), whether a field table
// binds it or the window's handlers read it, but one a field table says is of a date's shape; each box a
// handler has read as a number (figureText), whatever its alignment; and each box named in `numeric` (a figure's box the layout aligns otherwise, "Text1(66)"). One line per box, naming it;
// empty when every one has its figure. The window tests and the smoke test that opens every window use it.
QStringList figureFaults(const Ventana& window, const QStringList& numeric = {});

} // namespace forms
