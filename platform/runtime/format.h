#pragma once

#include "dates.h"
#include "variant.h"

#include <QString>

namespace rt {

// Format(value, mask) with the original's masks, writing the Spanish settings' decimal comma, thousands "."
// and month and day names. In masks "." is the decimal point and "," the thousands separator, as always.
//
// Numbers: "0" digit or zero, "#" digit or nothing, "." decimal point, "," between digits groups thousands
// and before the point (or at the end) divides by 1000, "%" multiplies by 100, "E+"/"E-" exponent, "\x" and
// "text" literals; sections "positive;negative;zero;null", where an empty or missing section falls back on
// the first (a negative value then gets a leading "-"). Halves round away from zero on the value's 15
// significant digits. A text that reads as a number is formatted as that number; any other text comes back
// unchanged. An infinity or NaN, or a value that a "%" takes beyond the double range, raises 6 (overflow).
// Dates: d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (minutes right after an hour), q, y yy yyyy, h hh,
// n nn, s ss, ttttt, c, AM/PM am/pm A/P a/p, "/" and ":"; letters in either case.
// Texts: "@" a character or a blank, "&" a character or nothing, filled from the right unless "!" is in the
// mask; "<" lower case, ">" upper case; sections "text;empty or Null".
// Named formats: General Number, Currency, Fixed, Standard, Percent, Scientific, Yes/No, True/False, On/Off,
// General Date, Long Date, Medium Date, Short Date, Long Time, Medium Time, Short Time.
// Without a mask the value is written as CStr does. Null and Empty give the empty text (Null takes a fourth
// number section or a second text section when there is one).
QString Format(const Variant& value, const QString& mask = QString(), int firstDayOfWeek = vbSunday);

} // namespace rt
