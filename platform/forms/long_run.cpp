#include "platform/forms/long_run.h"

#include "platform/forms/control.h"
#include "platform/forms/ventana.h"

namespace forms {

namespace {

const QByteArray kPrefix = "tovel.longRun.";

// The run's mark on its window: its kind of closing while it goes, none once it ended.
QByteArray propertyOf(const QString& name) {
    return kPrefix + name.toLower().toUtf8();
}

} // namespace

LongRun::LongRun(Ventana& window, const QString& name, std::initializer_list<Control*> starters,
                 Closing closing)
    : window_(&window), property_(propertyOf(name)) {
    if (window.property(property_.constData()).isValid()) return;
    started_ = true;
    window.setProperty(property_.constData(), static_cast<int>(closing));
    for (Control* control : starters) {
        if (!control) continue;
        starters_.push_back({control, control->Enabled()});
        // Disabled with the focus, it would pass the focus on to the next control: the window takes it.
        QWidget* const widget = control->widget();
        if (QWidget* const focus = window.focusWidget();
            focus && (focus == widget || widget->isAncestorOf(focus))) {
            focused_ = focus;
            window.setFocus(Qt::OtherFocusReason);
        }
        control->SetEnabled(false);
    }
}

LongRun::~LongRun() {
    // The window may be gone when its run ends (the run unloaded and deleted it): nothing is left to restore.
    if (!started_ || !window_) return;
    for (const Starter& s : starters_) s.control->SetEnabled(s.wasEnabled);
    window_->setProperty(property_.constData(), QVariant());
    if (focused_ && focused_->isEnabled() && window_->focusWidget() == window_.data())
        focused_->setFocus(Qt::OtherFocusReason);
}

bool LongRun::running(const Ventana& window, const QString& name) {
    return window.property(propertyOf(name).constData()).isValid();
}

bool LongRun::holdsOpen(const Ventana& window) {
    for (const QByteArray& property : window.dynamicPropertyNames())
        if (property.startsWith(kPrefix) &&
            window.property(property.constData()).toInt() == static_cast<int>(Closing::Refused))
            return true;
    return false;
}

} // namespace forms
