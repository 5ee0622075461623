#pragma once

#include <QString>
#include <QTimer>
#include <Qt>
#include <functional>

namespace forms {
class Control;
class Ventana;
} // namespace forms

namespace testkit {

// What a user does on a window's boxes Text1(i) and buttons. A control on a tab page that is not shown has
// its page shown first.

// Shows the pages of the tab controls that hold the control, as the user clicks their tabs.
void showPages(forms::Control& control);
// The text of box i.
QString boxText(const forms::Ventana& window, int box);
// The focus into box i, so that its enter steps run.
void enterBox(forms::Ventana& window, int box);
// The focus into box i and its text replaced at once, as a paste leaves it.
void setBox(forms::Ventana& window, int box, const QString& text);
// The focus into box i, the box emptied and the text typed key by key into what holds the focus then.
void typeInto(forms::Ventana& window, int box, const QString& text);
// The same for any control by name and index (-1 for none), a list's text box included.
void typeInto(forms::Ventana& window, const QString& name, int index, const QString& text);
// The focus into a text box and the text pasted there from the clipboard through the box's own menu.
void pasteInto(forms::Ventana& window, const QString& name, int index, const QString& text);
// The focus leaves the box being edited for the save button (Grabar), so that its leave steps run.
void leaveBox(forms::Ventana& window);
// A click on a control, which takes the focus first when it can, as a mouse click gives it.
void press(forms::Ventana& window, const QString& name, int index = -1);
// Keys typed one by one into the control that has the focus, wherever the window put it.
void typeKeys(forms::Ventana& window, const QString& text);
// A click into a control, the text typed into it and Tab, by the mouse and the keys alone, as a user does
// whatever the window is doing: a control that is disabled takes none of it.
void clickTypeAndTab(forms::Control& control, const QString& text);
// A key pressed in the control that has the focus.
void pressKey(forms::Ventana& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The window of that name shown on its own (a wait, a dialog), or null.
forms::Ventana* shownWindow(const QString& name);

// The user at a window of that name while a run goes on the window's thread: once it is shown and `ready`
// holds, `action` is done on it, once, from the events the run lets through.
class WhenShown {
public:
    WhenShown(const QString& name, std::function<bool()> ready, std::function<void(forms::Ventana&)> action);

private:
    QTimer timer_;
};

} // namespace testkit
