#include "platform/forms/month_view.h"

#include "platform/forms/ventana.h"

#include <QTextCharFormat>

namespace forms {

MonthView::MonthView(QWidget* parent) : QCalendarWidget(parent), Control(this) {
    // Month and day names in Spanish, whatever the machine's language.
    setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(this, &QCalendarWidget::clicked, this, [this](const QDate& date) {
        EventArgs args;
        args.date = date;
        guarded([&] { fire(Evento::DateClick, args); });
    });
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] { guarded([this] { Refresh(); }); });
}

void MonthView::SetValue(const QDate& date) {
    setSelectedDate(date);
    setCurrentPage(date.year(), date.month());
}

QDate MonthView::gridStart() const {
    const QDate first(yearShown(), monthShown(), 1);
    return first.addDays(-(first.dayOfWeek() - 1));
}

bool MonthView::DayBold(const QDate& date) const {
    return marked_.contains(date) || asked_.contains(date);
}

void MonthView::SetDayBold(const QDate& date, bool bold) {
    if (bold)
        marked_.insert(date);
    else {
        marked_.remove(date);
        asked_.remove(date);
    }
    applyBold();
}

void MonthView::Refresh() {
    std::vector<bool> flags(kGridDays, false);
    EventArgs args;
    args.date = gridStart();
    args.dayBold = &flags;
    fire(Evento::GetDayBold, args);
    asked_.clear();
    for (int i = 0; i < kGridDays; ++i)
        if (flags[static_cast<size_t>(i)]) asked_.insert(args.date.addDays(i));
    applyBold();
}

void MonthView::applyBold() {
    setDateTextFormat(QDate(), QTextCharFormat()); // clears every date's format
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const QDate& d : marked_) setDateTextFormat(d, bold);
    for (const QDate& d : asked_) setDateTextFormat(d, bold);
}

} // namespace forms
