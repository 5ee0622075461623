#pragma once

#include <QStringList>

namespace forms {
class ScriptedMessages;
class Ventana;
} // namespace forms

namespace app::prueba {

// The tab controls of a window just opened, as a user meets them: each shows its first page, and each of its
// tabs clicked on the tab bar (a tab control inside a page reached by clicking that page's tab first) sends
// the keys typed next into a box of the page it brings forward (its first control when it has no box). A
// click may be refused, the page and the focus staying as they were, or keep the focus in a box with a
// message that tells the user why; the prompts of such messages are added to `dichos`. One line per fault,
// naming the tab control and the page; the window is left on the first page of every tab control.
QStringList pestanasSinTeclas(forms::Ventana& ventana, const forms::ScriptedMessages& mensajes,
                              QStringList& dichos);

} // namespace app::prueba
