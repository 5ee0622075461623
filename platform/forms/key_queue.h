#pragma once

#include "platform/forms/send_keys.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>

class QWidget;

namespace forms {

// Types queued keystrokes one at a time, each after the events the previous one posted, so that what one
// causes (a menu opening, the focus moving) has happened before the next arrives. Each goes where a key
// typed at that moment would: to an open menu, else to the focused control of the active window, after
// the window's shortcuts (menu mnemonics, "&" keys of buttons) have had their chance. A key with Ctrl or
// Alt waits a little for Qt to activate that window (a window just shown or enabled again is activated
// a moment later), since shortcuts only work in the active window. A keystroke sent for a window is
// lost once that window is destroyed, with the key left held up: it was meant for that window's work,
// not for a window opened after it.
class KeyQueue : public QObject {
public:
    static KeyQueue& instance();

    // `owner`: the window the keystroke is for; none when no window was in front as it was sent.
    void post(const KeyStroke& stroke, bool press, const QWidget* owner);
    bool empty() const { return pending_.empty(); }

protected:
    bool event(QEvent* event) override;

private:
    struct Pending {
        KeyStroke stroke;
        bool press;
        QPointer<const QWidget> owner;
        bool owned;
    };

    KeyQueue();
    void schedule();
    void deliverNext();
    static void type(QWidget* target, const Pending& pending);

    std::deque<Pending> pending_;
    QTimer retry_;
    int waits_ = 0;
    bool scheduled_ = false;
};

} // namespace forms
