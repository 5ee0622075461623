/*
 * Filters events for the whole application and swallows keyboard, mouse, wheel and context-menu
 * events whose widget sits in a Ventana that is not Enabled.
 */
#include "platform/forms/disabled_input.h"

#include "platform/forms/ventana.h"

#include <QApplication>

namespace forms {

// Later calls do nothing, so each event is checked once; the application object owns the filter.
void DisabledInput::install() {
    static DisabledInput* filter = nullptr;
    if (filter) return;
    filter = new DisabledInput;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

bool DisabledInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    // Painting, timers and the like must still reach a disabled window.
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* window = widget ? qobject_cast<Ventana*>(widget->window()) : nullptr;
    // Returning true stops the event. Objects that are not widgets, and windows of other classes,
    // pass.
    return window && !window->Enabled();
}

} // namespace forms
