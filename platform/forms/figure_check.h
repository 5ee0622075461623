#pragma once

#include <QStringList>

namespace forms {

class Ventana;

// The boxes of figures of a window that have no figure: each right-aligned single-line text box the user may
// type into (the layouts' mark of a box of amounts, percentages, hours, days or codes), whether a field table
// binds it or the window's handlers read it; each box a number conversion has read (figureText, and the
// runtime's conversions of a text a box handed out), whatever its alignment; and each box named in `numeric`
// (a figure's box the layout aligns otherwise, "Text1(66)"). A box of a code with its rule or of a date's
// shape has what it needs. One line per box, naming it; empty when every one has its rule. The window tests
// and the smoke test that opens every window use it.
QStringList figureFaults(const Ventana& window, const QStringList& numeric = {});

} // namespace forms
