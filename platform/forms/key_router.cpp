#include "platform/forms/key_router.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ventana.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace forms {
namespace {
KeyRouter* router = nullptr;
}

void KeyRouter::install() {
    if (router) return;
    router = new KeyRouter;
    router->setParent(qApp);
    qApp->installEventFilter(router);
}

void KeyRouter::deliver(QWidget* target, QKeyEvent& event) {
    // The handlers have run: the event now takes Qt's own road (widget, then its parents) untouched.
    const bool was = router->delivering_;
    router->delivering_ = true;
    QCoreApplication::sendEvent(target, &event);
    router->delivering_ = was;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        pressed_ = qobject_cast<QWidget*>(watched);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* window = qobject_cast<Ventana*>(widget->window());
    if (!window) {
        // A key pressed in a form may be released in another window, a message box its press opened: the
        // form's key state follows the release wherever it goes, or the key would read as held for good.
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyRelease && !key->isAutoRepeat())
            setKeyDown(keyCodeOf(key->key(), key->modifiers()), false);
        return false;
    }
    if (type == QEvent::FocusIn) {
        // A click into a window that is not the active one gives the focus as the window's activation,
        // once the press has gone to the widget.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool clic =
            reason == Qt::MouseFocusReason || (reason == Qt::ActiveWindowFocusReason && widget == pressed_);
        pressed_ = nullptr;
        window->focusArrived(widget, clic);
        return false;
    }
    if (delivering_) return false;
    window->routeKey(widget, static_cast<QKeyEvent*>(event));
    // Taken care of: accepted, so that Qt does not offer it to the parents again.
    event->accept();
    return true;
}

} // namespace forms
