#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace forms {

// Sees every key and focus event of the application before the widgets do and hands those of a
// window's controls to the window: key preview, KeyDown/KeyPress/KeyUp, Tab moves and focus events, each
// focus told as a click's or not.
class KeyRouter : public QObject {
public:
    static void install();
    // Delivers a key event to the widget as the default processing of a key the handlers let through.
    static void deliver(QWidget* target, QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool delivering_ = false;
    // The widget the last mouse press went to, until a focus arrives.
    QPointer<QWidget> pressed_;
};

} // namespace forms
