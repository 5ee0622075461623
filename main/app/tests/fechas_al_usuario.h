#pragma once

#include <QStringList>

namespace forms {
class ScriptedMessages;
class Ventana;
} // namespace forms

namespace app::prueba {

// The date boxes of a window as a user meets them: each box the user may type into that shows a date
// ("dd/mm/yy" or "dd/mm/yyyy"), or that is empty, takes a date's characters (8 or 10) and has a caption
// beside it that names a date. A box that shows a date, clicked where its middle is and typed over with the
// digits of that date (its year as shown), shows the same date again once left with Tab: what is typed
// replaces the date shown, wherever the click left the caret. Any of them, typed "999999" (no date) and left,
// tells the user so. Each box is left as it was, the window on the pages it showed, and one whose record the
// tries changed is emptied with its Cancela button. One line per fault, naming the box; the prompts of the
// messages told are added to `dichos`.
QStringList fechasSinRegla(forms::Ventana& ventana, const forms::ScriptedMessages& mensajes,
                           QStringList& dichos);

} // namespace app::prueba
