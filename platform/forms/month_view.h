#pragma once

#include "platform/forms/control.h"

#include <QCalendarWidget>
#include <QSet>

namespace forms {

// Month calendar, weeks from Monday. A click on a day raises DateClick with the date. Whenever the
// month shown changes (and on Refresh), GetDayBold asks which days of the 6-week grid are bold: the
// handler gets the grid's first date and one flag per day to set. DayBold marks single dates too.
class MonthView : public QCalendarWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QDate Value READ Value WRITE SetValue)
    Q_PROPERTY(QDate MinDate READ MinDate WRITE SetMinDate)
    Q_PROPERTY(QDate MaxDate READ MaxDate WRITE SetMaxDate)
    Q_PROPERTY(int Month READ Month)
public:
    static constexpr int kGridDays = 42;

    explicit MonthView(QWidget* parent);

    QDate Value() const { return selectedDate(); }
    void SetValue(const QDate& date);
    QDate MinDate() const { return minimumDate(); }
    void SetMinDate(const QDate& date) { setMinimumDate(date); }
    QDate MaxDate() const { return maximumDate(); }
    void SetMaxDate(const QDate& date) { setMaximumDate(date); }
    int Month() const { return monthShown(); }
    bool DayBold(const QDate& date) const;
    void SetDayBold(const QDate& date, bool bold);
    void Refresh();
    // The first date of the grid of the month shown (the Monday on or before the 1st).
    QDate gridStart() const;

private:
    void applyBold();

    QSet<QDate> marked_; // set through DayBold
    QSet<QDate> asked_;  // flagged by the last GetDayBold
};

} // namespace forms
