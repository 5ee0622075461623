#pragma once

#include "platform/forms/control.h"

#include <QScrollBar>

namespace forms {

// Scroll bar whose range may run either way: with Min above Max the value goes from Min at the top
// (or left) end down to Max at the other. A value outside the range raises 380. Change follows every
// change of Value; Scroll follows the thumb while it is dragged. Qt's own range always runs from the top
// end down, holding the value mirrored when Min is above Max, so that its arrows, page clicks, keys and
// wheel move towards the end the user means. A bar that Scrolls a control of its window (a form's document, a
// sheet inside its frame) puts that control's top at its value, in twips, before each Change.
class ScrollBar : public QScrollBar, public Control {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(int SmallChange READ SmallChange WRITE SetSmallChange)
    Q_PROPERTY(int LargeChange READ LargeChange WRITE SetLargeChange)
    Q_PROPERTY(QString Scrolls READ Scrolls WRITE SetScrolls)
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Value() const { return mirrored(value()); }
    void SetValue(int value);
    int SmallChange() const { return singleStep(); }
    void SetSmallChange(int step) { setSingleStep(step); }
    int LargeChange() const { return pageStep(); }
    void SetLargeChange(int step) { setPageStep(step); }
    // The name of the control the bar moves; empty for none. The control may come from a layout that extends
    // the bar's; a change of the value while the window has no such control raises 424.
    QString Scrolls() const { return scrolls_; }
    void SetScrolls(const QString& name) { scrolls_ = name; }

private:
    void applyRange(int min, int max);
    void changed();
    // Between Qt's value and ours; the mirror is its own inverse.
    int mirrored(int value) const { return min_ > max_ ? minimum() + maximum() - value : value; }

    int min_ = 0;
    int max_ = 32767;
    QString scrolls_;
};

} // namespace forms
