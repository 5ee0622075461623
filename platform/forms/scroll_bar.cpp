#include "platform/forms/scroll_bar.h"

#include "platform/forms/ventana.h"

#include <QSignalBlocker>

#include <algorithm>

namespace forms {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), Control(this) {
    applyRange(min_, max_);
    connect(this, &QScrollBar::valueChanged, this, [this] { guarded([this] { changed(); }); });
    connect(this, &QScrollBar::sliderMoved, this, [this] { guarded([this] { fire(Evento::Scroll); }); });
}

void ScrollBar::SetMin(int min) {
    applyRange(min, max_);
}

void ScrollBar::SetMax(int max) {
    applyRange(min_, max);
}

// The value is kept, or pulled inside the new range, whichever way the old range and the new one run: it is
// read before the ends change, since Qt holds it mirrored while Min is above Max.
void ScrollBar::applyRange(int min, int max) {
    const int before = Value();
    min_ = min;
    max_ = max;
    {
        const QSignalBlocker quiet(this);
        setRange(std::min(min_, max_), std::max(min_, max_));
        setValue(mirrored(std::clamp(before, minimum(), maximum())));
    }
    if (Value() != before) guarded([this] { changed(); });
}

void ScrollBar::changed() {
    if (!scrolls_.isEmpty() && form()) form()->control(scrolls_).SetTop(Value());
    fire(Evento::Change);
}

void ScrollBar::SetValue(int value) {
    if (value < minimum() || value > maximum()) rt::raise(380);
    setValue(mirrored(value));
}

} // namespace forms
