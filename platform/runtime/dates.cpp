/*
 * Does the date arithmetic of the runtime on serials. Most functions split a serial with instantOf
 * into a whole day and the seconds of that day, work on those integers, and build the result again
 * through checkedDate, which refuses a serial out of range. Two civil calendar functions link day
 * numbers to year, month and day, with epoch shifting between 1970 and date zero. The one piece of
 * changeable state is the clock hook, written by setClock and read by Now, and through it by
 * Today.
 */
#include "dates.h"

#include "error.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace rt {
namespace {

// Days from 1 March of year 0 style civil algorithm: days since 1970-01-01 of a proleptic Gregorian day.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, so the leap day is the last day
    // of the shifted year and needs no special case.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The correction makes the division round down for
    // negative years, which keeps yoe between 0 and 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 gives the days before it: 0 for March, 31 for
    // April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil: it finds the era, the year within it and the day of a year that
// starts in March, then moves January and February back into the next calendar year.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Works out to -25569. Subtracting it turns days since 1970 into days since date zero, and adding
// it goes back.
const std::int64_t epoch = daysFromCivil(1899, 12, 30);

// Rounds down where the built-in division rounds toward zero: floorDiv(-3600, 86400) is -1, not 0.
// The remainder taken from it is then never negative for a positive divisor.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// A date as a day number (days since date zero) and the seconds of its day.
struct Instant {
    std::int64_t day;
    std::int64_t seconds;
    std::int64_t total() const { return day * 86400 + seconds; }
};

Instant instantOf(Date date) {
    // A serial can come from a number stored anywhere: outside the range it names no day.
    if (!(date.serial >= MinDateSerial && date.serial < MaxDateSerial + 1)) raise(6);
    const double whole = std::trunc(date.serial);
    // The distance from the whole day is taken as positive, so -1.25 gives day -1 and 21600
    // seconds, which is 06:00.
    Instant t{static_cast<std::int64_t>(whole),
              static_cast<std::int64_t>(std::llround(std::fabs(date.serial - whole) * 86400.0))};
    // Rounding can reach a full day: a fraction of 0.999999 is 86399.91 seconds, rounds to 86400
    // and becomes midnight of the next day.
    if (t.seconds >= 86400) {
        t.seconds -= 86400;
        ++t.day;
    }
    return t;
}

// Joins a day and its seconds, which must be from 0 to 86399. On a negative day the time is
// subtracted, the reverse of the split in instantOf.
Date checkedDate(std::int64_t day, std::int64_t seconds) {
    const double time = seconds / 86400.0;
    const double serial = day < 0 ? day - time : day + time;
    if (!(serial >= MinDateSerial && serial <= MaxDateSerial)) raise(5);
    return Date{serial};
}

// A total of -3600 seconds becomes day -1 with 82800 seconds, 23:00 on 29/12/1899.
Date fromTotalSeconds(std::int64_t total) {
    const std::int64_t day = floorDiv(total, 86400);
    return checkedDate(day, total - day * 86400);
}

// 0 for Sunday to 6 for Saturday; date zero was a Saturday.
int sundayIndex(std::int64_t day) {
    // The remainder can be negative, so 7 is added before the shift by 6: day 0 gives 6, day 1
    // gives 0 and day -1 gives 5, a Friday.
    return static_cast<int>(((day % 7) + 7 + 6) % 7);
}

int firstDay(int firstDayOfWeek) {
    if (firstDayOfWeek < 0 || firstDayOfWeek > 7) raise(5);
    return firstDayOfWeek == vbUseSystemDayOfWeek ? vbMonday : firstDayOfWeek;
}

// Goes back to the nearest first day of the week, or stays if the day is one. With Monday first,
// day 1, a Sunday, goes back six days to -5, which is 25/12/1899.
std::int64_t weekStart(std::int64_t day, int firstDayOfWeek) {
    return day - (sundayIndex(day) - (firstDay(firstDayOfWeek) - 1) + 7) % 7;
}

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// Letter case is ignored. Minutes are "n" because "m" is taken by months.
Interval intervalOf(const QString& text) {
    const QString t = text.toLower();
    if (t == "yyyy") return Interval::Year;
    if (t == "q") return Interval::Quarter;
    if (t == "m") return Interval::Month;
    if (t == "y") return Interval::DayOfYear;
    if (t == "d") return Interval::Day;
    if (t == "w") return Interval::Weekday;
    if (t == "ww") return Interval::Week;
    if (t == "h") return Interval::Hour;
    if (t == "n") return Interval::Minute;
    if (t == "s") return Interval::Second;
    raise(5);
}

// The hook sits inside a function so that it is built on first use, even if another file's static
// initialisation asks for the clock.
std::function<QDateTime()>& clockHook() {
    static std::function<QDateTime()> hook;
    return hook;
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month has to be from 1 to 12, as it indexes the table unchecked; isValidDate tests it before
// calling.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

double daySerial(int year, int month, int day) {
    return static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                               epoch);
}

DateParts dateParts(Date date) {
    const Instant t = instantOf(date);
    const std::int64_t seconds = t.seconds;
    DateParts p;
    civilFromDays(t.day + epoch, p.year, p.month, p.day);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

// Does not check the parts or the range, unlike checkedDate, so the parts must already name a real
// day and time.
Date makeDate(const DateParts& p) {
    const double day = daySerial(p.year, p.month, p.day);
    const double time = (p.hour * 3600 + p.minute * 60 + p.second) / 86400.0;
    return Date{day < 0 ? day - time : day + time};
}

// The digit count matters: 29 written with two digits is 2029, but "0029" stays 29, which
// isValidDate then refuses.
int expandYear(int year, int digits) {
    if (digits <= 2 && year >= 0 && year <= 99) return year <= 29 ? 2000 + year : 1900 + year;
    return year;
}

QString dateText(Date date) {
    const DateParts p = dateParts(date);
    const bool hasDay = std::trunc(date.serial) != 0;
    const bool hasTime = p.hour || p.minute || p.second;
    QString out;
    if (hasDay || !hasTime) {
        if (hasDay)
            out = QStringLiteral("%1/%2/%3")
                      .arg(p.day, 2, 10, QChar('0'))
                      .arg(p.month, 2, 10, QChar('0'))
                      .arg(p.year, 4, 10, QChar('0'));
    }
    // A time of midnight is left out after a day, but written when there is no day, so the text is
    // never empty. Serial 1 is "31/12/1899" and 1.5 is "31/12/1899 12:00:00".
    if (hasTime || !hasDay) {
        if (!out.isEmpty()) out += ' ';
        out += QStringLiteral("%1:%2:%3")
                   .arg(p.hour)
                   .arg(p.minute, 2, 10, QChar('0'))
                   .arg(p.second, 2, 10, QChar('0'));
    }
    return out;
}

QString MonthName(int month, bool abbreviate) {
    static const char* const names[] = {"enero",      "febrero", "marzo",     "abril",
                                        "mayo",       "junio",   "julio",     "agosto",
                                        "septiembre", "octubre", "noviembre", "diciembre"};
    if (month < 1 || month > 12) raise(5);
    const QString name = QString::fromUtf8(names[month - 1]);
    return abbreviate ? name.left(3) : name;
}

QString WeekdayName(int weekday, bool abbreviate) {
    static const char* const names[] = {"domingo", "lunes",   "martes", "miércoles",
                                        "jueves",  "viernes", "sábado"};
    if (weekday < 1 || weekday > 7) raise(5);
    const QString name = QString::fromUtf8(names[weekday - 1]);
    // The cut is made on the QString, so an accented letter counts as one character: "mié", "sáb".
    return abbreviate ? name.left(3) : name;
}

Date DateSerial(int year, int month, int day) {
    if (year >= 0 && year <= 99) year = expandYear(year, 2);
    // Counts months from year 0, so that overflow in either direction carries into the year: year
    // 2023 with month 14 is 24289, which splits into 2024 and month 2.
    const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
    const std::int64_t y = floorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12 + 1);
    if (y < 0 || y > 20000) raise(5);
    // The day is added to the first of the month as an offset, so day 0 is the last day of the
    // month before. The year test above is wider than the final range on purpose of this step:
    // year 10000, month 1, day 0 is still 31/12/9999.
    const std::int64_t serial = daysFromCivil(y, static_cast<unsigned>(m), 1) - epoch + (day - 1);
    return checkedDate(serial, 0);
}

Date TimeSerial(int hour, int minute, int second) {
    return fromTotalSeconds(static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 +
                            second);
}

Date DateValue(const QString& text) {
    const auto d = textToDate(text);
    if (!d) raise(13);
    // Truncating toward zero drops the time on both sides of date zero: -1.25 gives -1. A text
    // with a time alone gives 0.
    return Date{std::trunc(d->serial)};
}

Date TimeValue(const QString& text) {
    const auto d = textToDate(text);
    if (!d) raise(13);
    return Date{std::fabs(d->serial - std::trunc(d->serial))};
}

int Year(Date date) {
    return dateParts(date).year;
}
int Month(Date date) {
    return dateParts(date).month;
}
int Day(Date date) {
    return dateParts(date).day;
}
int Hour(Date date) {
    return dateParts(date).hour;
}
int Minute(Date date) {
    return dateParts(date).minute;
}
int Second(Date date) {
    return dateParts(date).second;
}

int Weekday(Date date, int firstDayOfWeek) {
    const int first = firstDay(firstDayOfWeek);
    // Counts from the chosen first day, starting at 1: a Sunday is 1 with Sunday first and 7 with
    // Monday first.
    return (sundayIndex(instantOf(date).day) - (first - 1) + 7) % 7 + 1;
}

Date DateAdd(const QString& interval, double number, Date date) {
    const Interval kind = intervalOf(interval);
    const double whole = std::trunc(number);
    // Bounds the number before the cast, and keeps the products with 7, 12 or 3600 below well
    // within 64 bits.
    if (std::fabs(whole) > 1e10) raise(5);
    const auto n = static_cast<std::int64_t>(whole);
    const Instant t = instantOf(date);
    switch (kind) {
    case Interval::Year:
    case Interval::Quarter:
    case Interval::Month: {
        const DateParts p = dateParts(date);
        const std::int64_t step = kind == Interval::Year ? 12 : kind == Interval::Quarter ? 3 : 1;
        const std::int64_t months = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + n * step;
        const std::int64_t y = floorDiv(months, 12);
        const int m = static_cast<int>(months - y * 12 + 1);
        if (y < 100 || y > 9999) raise(5);
        // 31/01/2023 plus one month lands in February and becomes day 28; 29/02/2024 plus one year
        // becomes 28/02/2025.
        const int d = std::min(p.day, daysInMonth(static_cast<int>(y), m));
        return checkedDate(daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - epoch,
                           t.seconds);
    }
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
        return checkedDate(t.day + n, t.seconds);
    case Interval::Week:
        return checkedDate(t.day + 7 * n, t.seconds);
    case Interval::Hour:
        // Going through total seconds lets the hour carry into the day: 23:00 plus 2 is 01:00 on
        // the next day.
        return fromTotalSeconds(t.total() + n * 3600);
    case Interval::Minute:
        return fromTotalSeconds(t.total() + n * 60);
    case Interval::Second:
        return fromTotalSeconds(t.total() + n);
    }
    raise(5);
}

long long DateDiff(const QString& interval, Date date1, Date date2, int firstDayOfWeek) {
    const Interval kind = intervalOf(interval);
    const Instant a = instantOf(date1), b = instantOf(date2);
    const DateParts pa = dateParts(date1), pb = dateParts(date2);
    switch (kind) {
    case Interval::Year:
        // Compares the year numbers alone, so one minute across New Year counts as 1 and a span
        // inside one year as 0.
        return pb.year - pa.year;
    case Interval::Quarter:
        return (pb.year * 4LL + (pb.month - 1) / 3) - (pa.year * 4LL + (pa.month - 1) / 3);
    case Interval::Month:
        return (pb.year * 12LL + pb.month) - (pa.year * 12LL + pa.month);
    case Interval::DayOfYear:
    case Interval::Day:
        return b.day - a.day;
    case Interval::Weekday:
        return (b.day - a.day) / 7;
    case Interval::Week:
        // Both dates are moved to the start of their week, so the difference is an exact multiple
        // of 7. firstDayOfWeek is read, and checked, in this branch alone.
        return (weekStart(b.day, firstDayOfWeek) - weekStart(a.day, firstDayOfWeek)) / 7;
    case Interval::Hour:
        // Counts changes of the clock hour: 10:59 to 11:01 is 1. Rounding down keeps the hours
        // just before and just after date zero apart.
        return floorDiv(b.total(), 3600) - floorDiv(a.total(), 3600);
    case Interval::Minute:
        return floorDiv(b.total(), 60) - floorDiv(a.total(), 60);
    case Interval::Second:
        return b.total() - a.total();
    }
    raise(5);
}

int DatePart(const QString& interval, Date date, int firstDayOfWeek) {
    const DateParts p = dateParts(date);
    const Instant t = instantOf(date);
    switch (intervalOf(interval)) {
    case Interval::Year:
        return p.year;
    case Interval::Quarter:
        return (p.month - 1) / 3 + 1;
    case Interval::Month:
        return p.month;
    case Interval::DayOfYear:
        return static_cast<int>(t.day - (daysFromCivil(p.year, 1, 1) - epoch) + 1);
    case Interval::Day:
        return p.day;
    case Interval::Weekday:
        return Weekday(date, firstDayOfWeek);
    case Interval::Week: {
        const std::int64_t jan1 = daysFromCivil(p.year, 1, 1) - epoch;
        // 1 January 2024 was a Monday. With Sunday first its week starts on 31/12/2023, so Sunday
        // 7 January is seven days on and opens week 2.
        return static_cast<int>((weekStart(t.day, firstDayOfWeek) - weekStart(jan1, firstDayOfWeek)) / 7 + 1);
    }
    case Interval::Hour:
        return p.hour;
    case Interval::Minute:
        return p.minute;
    case Interval::Second:
        return p.second;
    }
    raise(5);
}

void setClock(std::function<QDateTime()> clock) {
    clockHook() = std::move(clock);
}

Date Now() {
    // The clock is read once, so the date and the time belong to the same instant even around
    // midnight. Milliseconds are dropped.
    const QDateTime now = clockHook() ? clockHook()() : QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return makeDate({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
}

Date Today() {
    return Date{std::trunc(Now().serial)};
}

} // namespace rt
