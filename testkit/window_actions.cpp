/*
 * Drives a window in tests as a user would, through its controls' focus, text and Click event or
 * through Qt's simulated mouse and keys. Most actions find a control by name and index, show its
 * tab page and give it the focus before acting, so that the window's enter and leave steps run in
 * their usual order. Typing goes to whatever holds the focus at that moment, and WhenShown acts
 * from a timer while other code keeps the event loop busy.
 */
#include "testkit/window_actions.h"

#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace testkit {

namespace {

forms::Control& box(const forms::Ventana& window, int index) {
    return window.control(QStringLiteral("Text1"), index);
}

// The page comes first, since a widget on a hidden page cannot take the focus at once.
void focus(forms::Control& control) {
    showPages(control);
    control.SetFocus();
}

} // namespace

// Climbs from the control to the window, so with nested tab controls the inner page is selected
// first and then the outer ones.
void showPages(forms::Control& control) {
    // A page is a child of the page stack that the tab widget holds.
    for (QWidget* w = control.widget(); w; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
            tabs->setCurrentWidget(w);
    }
}

QString boxText(const forms::Ventana& window, int index) {
    return box(window, index).prop("Text").toString();
}

void enterBox(forms::Ventana& window, int index) {
    focus(box(window, index));
}

void setBox(forms::Ventana& window, int index, const QString& text) {
    enterBox(window, index);
    box(window, index).setProp("Text", text);
}

void typeInto(forms::Ventana& window, int index, const QString& text) {
    typeInto(window, QStringLiteral("Text1"), index, text);
}

void typeInto(forms::Ventana& window, const QString& name, int index, const QString& text) {
    forms::Control& control = window.control(name, index);
    focus(control);
    // Emptied only after the focus is in, so the enter steps still see the old text. A list is
    // cleared through its line edit, other controls through their Text property.
    if (auto* list = dynamic_cast<forms::ComboBox*>(&control))
        list->lineEdit()->clear();
    else
        control.setProp("Text", QString());
    // The enter steps may have moved the focus, and the text then goes where they put it.
    typeKeys(window, text);
}

void pasteInto(forms::Ventana& window, const QString& name, int index, const QString& text) {
    // A control that is not a TextBox throws std::bad_cast here.
    auto& box = dynamic_cast<forms::TextBox&>(window.control(name, index));
    focus(box);
    // Set before the menu is made, because Qt enables the paste entry by what the clipboard holds
    // at that time.
    QApplication::clipboard()->setText(text);
    // The menu's entry that carries the paste shortcut, whatever its caption's language.
    const QString atajo = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    // Qt leaves the menu to its caller to delete.
    const std::unique_ptr<QMenu> menu(qobject_cast<QLineEdit*>(box.editor())->createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->text().endsWith(atajo)) action->trigger();
}

void leaveBox(forms::Ventana& window) {
    focus(window.control(QStringLiteral("Grabar")));
}

void press(forms::Ventana& window, const QString& name, int index) {
    forms::Control& control = window.control(name, index);
    showPages(control);
    // Taking the focus runs the leave steps of the control before it, ahead of the Click.
    if (control.canTakeFocus()) control.SetFocus();
    control.fire(forms::Evento::Click);
}

void typeKeys(forms::Ventana& window, const QString& text) {
    QTest::keyClicks(window.ActiveControl()->widget()->focusWidget(), text);
}

void clickTypeAndTab(forms::Control& control, const QString& text) {
    // A composite widget may pass its focus to an inner one, which is then the one to receive the
    // events.
    QWidget* const widget =
        control.widget()->focusProxy() ? control.widget()->focusProxy() : control.widget();
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Tab);
}

void pressKey(forms::Ventana& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.ActiveControl()->widget()->focusWidget(), key, modifiers);
}

WhenShown::WhenShown(const QString& name, std::function<bool()> ready,
                     std::function<void(forms::Ventana&)> action) {
    // Each tick looks for the window and asks `ready` only once it is shown. The timer is a
    // member, so no tick comes after the object is gone.
    QObject::connect(&timer_, &QTimer::timeout,
                     [this, name, ready = std::move(ready), action = std::move(action)] {
                         forms::Ventana* window = shownWindow(name);
                         if (!window || !ready()) return;
                         // Stopped before the action, which may run an event loop of its own and
                         // would otherwise be started again from there.
                         timer_.stop();
                         action(*window);
                     });
    constexpr int Look = 50;
    timer_.start(Look);
}

forms::Ventana* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return dynamic_cast<forms::Ventana*>(w);
    return nullptr;
}

} // namespace testkit
