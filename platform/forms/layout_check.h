#pragma once

#include <QStringList>

namespace forms {

class Control;
class Ventana;

// A control as the fault lines of these checks name it: "Text1(4)", or "Grid1" outside a control array.
QString controlName(const Control& control);

// What a person would see wrong in a window as it stands: each shown control whose text does not fit it
// (a caption, a button's or a frame's text, a line of a box's font), each picture or button that shows
// nothing, and each shown control that reaches outside its container. One line per fault, naming the control;
// empty when the window is sound. The window tests and the smoke test that opens every window use it.
QStringList layoutFaults(const Ventana& window);

} // namespace forms
