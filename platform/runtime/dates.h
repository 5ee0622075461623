#pragma once

#include "variant.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace rt {

// Dates are serials: days since 30 December 1899, the time of day as the fraction. Before that day the
// serial is negative and the fraction still counts forward from midnight (-1.25 is 29/12/1899 06:00).
// The runtime's range is 1 January 100 to 31 December 9999.
inline constexpr double MinDateSerial = -657434.0;
inline constexpr double MaxDateSerial = 2958465.99999999;

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);
// The serial of an existing calendar day (no rolling).
double daySerial(int year, int month, int day);
// The parts of a serial, the time rounded to the second.
DateParts dateParts(Date date);
Date makeDate(const DateParts& parts);

// Two-digit years: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999; other years stay as they are.
int expandYear(int year, int digits);

// Text to date in the Spanish settings (CDate, IsDate): day/month/year with "/", "-" or "." between them,
// month names or abbreviations in Spanish (also English), an optional time "h:mm[:ss]" with an optional
// AM/PM; a year-first date when the first number has four digits; a day/month pair takes the current year;
// a month that cannot be a month but can be a day is read month first, as the runtime does.
std::optional<Date> textToDate(const QString& text);

// Date to text as CStr writes it: "dd/mm/yyyy", "H:mm:ss", or both; date zero with no time is "0:00:00".
QString dateText(Date date);

// Spanish names: "enero", "ene"; "lunes", "lun" (weekday 1 is Sunday).
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false);

// First day of the week for Weekday, DateDiff("ww") and Format: 1 Sunday (the default) to 7 Saturday;
// 0 takes the Spanish settings' Monday.
enum DayOfWeek {
    vbUseSystemDayOfWeek = 0,
    vbSunday = 1,
    vbMonday = 2,
    vbTuesday,
    vbWednesday,
    vbThursday,
    vbFriday,
    vbSaturday
};

// DateSerial: the month and the day roll over into the next or previous years and months (month 13 is January
// of the next year, day 0 the last day of the previous month); years 0 to 99 take the two-digit window.
// A result outside the runtime's range raises 5.
Date DateSerial(int year, int month, int day);
// TimeSerial: hours, minutes and seconds roll over likewise; a negative total counts back from date zero.
Date TimeSerial(int hour, int minute, int second);
// DateValue / TimeValue: the date or the time of a text (13 when it is none).
Date DateValue(const QString& text);
Date TimeValue(const QString& text);

int Year(Date date);
int Month(Date date);
int Day(Date date);
int Hour(Date date);
int Minute(Date date);
int Second(Date date);
int Weekday(Date date, int firstDayOfWeek = vbSunday);

// DateAdd / DateDiff intervals: "yyyy" years, "q" quarters, "m" months, "y" and "d" days, "w" weekdays (as
// days for DateAdd, whole weeks for DateDiff), "ww" weeks, "h" hours, "n" minutes, "s" seconds; any other
// interval raises 5. DateAdd keeps a month-end day inside the month it lands in (31/01 + 1 month is 28/02 or
// 29/02); the number is taken whole, toward zero.
Date DateAdd(const QString& interval, double number, Date date);
// DateDiff counts the boundaries crossed between the two dates ("m": months changed, "yyyy": years changed,
// "ww": first days of the week crossed); negative when date2 is before date1.
long long DateDiff(const QString& interval, Date date1, Date date2, int firstDayOfWeek = vbSunday);
// DatePart: the part of the date that the interval names ("ww": the week of the year, the week holding
// 1 January being week 1).
int DatePart(const QString& interval, Date date, int firstDayOfWeek = vbSunday);

// The clock that Date and Now read; tests set a fixed one. An empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);
Date Now();
Date Today();

} // namespace rt
