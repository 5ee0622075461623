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
// message that tells the user why; the prompts of what the window tells meanwhile are added to `dichos`. One
// line per fault, naming the tab control and the page; the window is left on the first page of every tab
// control.
// The same with the keys that turn a page from a box of it, Ctrl+Tab and Ctrl+Shift+Tab: each turns the page
// of the innermost tab control whose page holds the box, by the rule of a click on its tab; also, by the keys
// and by a click, from a box of a figure that has just refused a key, whose question is answered No (the page
// stays, the keys in the box), then Yes (the page turns).
QStringList pestanasSinTeclas(forms::Ventana& ventana, forms::ScriptedMessages& mensajes,
                              QStringList& dichos);

// The Tab stops of a window: every one it has, on any of its pages, and those the user meets from the box the
// window opens on, Tab after Tab round the window. Each sends the keys into a control that shows where they
// go and takes them (a box, a list, a grid, a button), never into a container, a picture, a tab bar or a
// locked box. A stop where a box keeps the keys with a message ends the walk; the window is left on the box
// it opens on, and the prompts of what it tells meanwhile are added to `dichos`. One line per fault.
QStringList tabuladoresSinCaja(forms::Ventana& ventana, const forms::ScriptedMessages& mensajes,
                               QStringList& dichos);

} // namespace app::prueba
