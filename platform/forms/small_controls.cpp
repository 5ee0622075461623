/*
 * Wraps a QTimer, a progress bar, a pair of arrow buttons and the application's insert state as
 * controls of a window. The timer and the arrows turn Qt signals into control events, fired inside
 * guarded.
 */
#include "platform/forms/small_controls.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/ventana.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

Timer::Timer(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_DontShowOnScreen);
    connect(&timer_, &QTimer::timeout, this, [this] { guarded([this] { fire(Evento::Timer); }); });
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    restart();
}

// Every change of Interval or Enabled ends here. Starting a running QTimer begins its wait afresh,
// even when the same interval is set again.
void Timer::restart() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent), Control(this) {
    setRange(0, 100);
    // QProgressBar starts out one below its minimum, so without this Value would read -1.
    setValue(0);
    setTextVisible(false);
}

void ProgressBar::SetValue(int value) {
    // Qt ignores a value outside the range without a word; this check turns it into an error.
    if (value < minimum() || value > maximum()) rt::raise(380);
    setValue(value);
}

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), Control(this) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    // While an arrow is held down Qt repeats its clicked signal, so one long press raises a series
    // of spin events.
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { guarded([this] { SpinUp(); }); });
    connect(down, &QToolButton::clicked, this, [this] { guarded([this] { SpinDown(); }); });
}

KeyState::KeyState(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_DontShowOnScreen);
}

bool KeyState::Value() const {
    return insertMode();
}
void KeyState::SetValue(bool insert) {
    setInsertMode(insert);
}

} // namespace forms
