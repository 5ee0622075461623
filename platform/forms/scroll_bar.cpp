#include "platform/forms/scroll_bar.h"

#include "platform/forms/ventana.h"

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

void ScrollBar::applyRange() {
    setRange(std::min(min_, max_), std::max(min_, max_));
    // Qt puts its minimum at the top or left; an inverted range puts Min there instead.
    setInvertedAppearance(min_ > max_);
    setInvertedControls(min_ > max_);
}

void ScrollBar::SetValue(int value) {
    if (value < minimum() || value > maximum()) rt::raise(380);
    setValue(value);
}

} // namespace forms
