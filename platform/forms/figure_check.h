#pragma once

#include <QStringList>

namespace forms {

class Ventana;

// The boxes of a window that a field table binds to a field of figures without giving them their figure: each
// right-aligned text box of the table that the user may type into (the layouts' mark of a box of amounts,
// percentages, hours, days or codes), but one the table says is of a date's shape, and each box named in
// `numeric` (a figure's box the layout aligns otherwise, "Text1(66)"). One line per box, naming it; empty
// when every one has its figure. The window tests and the smoke test that opens every window use it.
QStringList figureFaults(const Ventana& window, const QStringList& numeric = {});

} // namespace forms
