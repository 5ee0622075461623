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

// The clock that Date and Now read; tests set a fixed one. An empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);
Date Now();
Date Today();

} // namespace rt
