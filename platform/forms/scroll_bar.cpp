#include "platform/forms/scroll_bar.h"

#include "platform/forms/ventana.h"

#include <QSignalBlocker>

#include <algorithm>

namespace forms {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), Control(this) {
    applyRange();
    connect(this, &QScrollBar::valueChanged, this, [this] { guarded([this] { fire(Evento::Change); }); });
    connect(this, &QScrollBar::sliderMoved, this, [this] { guarded([this] { fire(Evento::Scroll); }); });
}

void ScrollBar::SetMin(int min) {
    min_ = min;
    applyRange();
}

void ScrollBar::SetMax(int max) {
    max_ = max;
    applyRange();
}

// The value is kept, or pulled inside the new range, whichever way the range now runs.
void ScrollBar::applyRange() {
    const int before = Value();
    {
        const QSignalBlocker quiet(this);
        setRange(std::min(min_, max_), std::max(min_, max_));
        setValue(mirrored(std::clamp(before, minimum(), maximum())));
    }
    if (Value() != before) guarded([this] { fire(Evento::Change); });
}

void ScrollBar::SetValue(int value) {
    if (value < minimum() || value > maximum()) rt::raise(380);
    setValue(mirrored(value));
}

} // namespace forms
