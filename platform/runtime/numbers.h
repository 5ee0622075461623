#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

class Variant;

// Text to number as the runtime's conversions (CDbl, CInt, IsNumeric) read it in the Spanish settings:
// blanks around, a sign in front or behind or parentheses, "." as thousands separator (ignored wherever it
// stands among the whole digits), "," as the decimal point, an exponent "E" or "D", "&H"/"&O" integers.
// Nothing when the text is not a number (the empty text included).
std::optional<double> textToNumber(const QString& text);

// A number in C notation (a sign, digits, one "." and an exponent "e") to the nearest double, whatever the
// locale the process took from its environment (a Spanish one writes numbers with ","); 6 (overflow) beyond
// the range of a double.
double decimalValue(std::string_view text);

// Val: the number at the front of the text. Blanks, tabs and line feeds are skipped wherever they stand;
// an optional sign, digits, one ".", an exponent "E" or "D"; "&H" and "&O" read hexadecimal and octal (four
// digits or fewer as a 16-bit integer, eight or fewer as a 32-bit one). Reading stops at the first character
// that cannot continue the number, a comma included; a text that starts with no number gives 0.
double Val(const QString& text);

// Whoever is told of each text the number conversions read (Val, textToNumber and so CDbl, CLng, IsNumeric
// and a Format of a text), on the thread that set it: the window engine marks the box the text came from.
using NumberReadObserver = void (*)(const QString& text);
void setNumberReadObserver(NumberReadObserver observer);
// Tells the observer that the text is read as a number, by a conversion that reads a copy of it.
void noteReadAsNumber(const QString& text);

// Rounding: half to even, as CInt, CLng, CCur and Round do.
double roundHalfEven(double value);
// Round(value, digits): the value times 10^digits rounded half to even, divided back (digits 0 to 22, else
// 5).
double Round(double value, int digits = 0);
// Int: largest whole number not above the value. Fix: the whole part, toward zero.
double Int(double value);
double Fix(double value);
double Abs(double value);
int Sgn(double value);

// Number to text with `significant` digits (15 for Double, 7 for Single): fixed notation while the exponent
// is between -5 and significant-1, otherwise "1E+15", "1,5E-05"; no trailing zeros; `point` as the decimal.
QString numberText(double value, int significant, QChar point);

// Str: as CStr but with "." as the decimal and a leading blank for a number that is not negative.
QString Str(double value);
// CStr of a number: decimal comma, no leading blank.
QString CStr(double value);

// Hex / Oct of a whole number in upper case, negative values in two's complement of 32 bits.
QString Hex(std::int32_t value);
QString Oct(std::int32_t value);

} // namespace rt
