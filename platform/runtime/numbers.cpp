/*
 * Reads numbers from text, writes them back and rounds them, under the Spanish conventions. There
 * are two readers: textToNumber accepts a text only if all of it is a number, while Val takes what
 * it can from the front. Both tell the thread's observer first, then rebuild a decimal number in C
 * notation and leave its value to decimalValue, or pass "&H" and "&O" digits to radixValue. A
 * number too large raises error 6 in either reader. Str and CStr share numberText and differ in
 * the decimal mark and the leading blank.
 */
#include "numbers.h"

#include "error.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace rt {
namespace {

int digitValue(QChar c, int base) {
    int v = -1;
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// "&H"/"&O" digits as the runtime reads them: up to four hex digits (six octal) are a 16-bit integer, up to
// eight hex digits (eleven octal) a 32-bit one; longer is an overflow.
double radixValue(const QString& digits, int base) {
    // The callers have already checked the digits, so digitValue cannot return -1 here. Testing
    // the limit at each step keeps v far from wrapping around in 64 bits. No digits at all give 0.
    std::uint64_t v = 0;
    for (QChar c : digits) {
        v = v * base + digitValue(c, base);
        if (v > 0xFFFFFFFFull) raise(6);
    }
    // The size of the value decides, not the number of digits: FFFF and 0000FFFF both give -1,
    // 10000 gives 65536, and FFFFFFFF is -1 again as a 32-bit integer.
    if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

bool stripAffix(QString& s, const QString& affix, bool front) {
    if (front ? s.startsWith(affix, Qt::CaseInsensitive) : s.endsWith(affix, Qt::CaseInsensitive)) {
        s = front ? s.mid(affix.size()) : s.left(s.size() - affix.size());
        // Trimmed again for the blank between number and symbol, as in "5 pts".
        s = s.trimmed();
        return true;
    }
    return false;
}

// A plain decimal of fifteen digits at most, as amounts are: its digits as a whole number over a power of
// ten, both exact in a double, so that the one division rounds to nearest as reading the text does.
std::optional<double> plainDecimal(std::string_view text) {
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Fifteen digits stay below 2^53, so the whole number is exact. Leading zeros count too, and a
    // longer text is left to from_chars. "-12.50" becomes 1250 over 10^2, then -12.5.
    constexpr int MaxDigits = 15;
    const bool negative = !text.empty() && text.front() == '-';
    std::uint64_t whole = 0;
    int count = 0;
    int fraction = 0;
    bool point = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > MaxDigits) return std::nullopt;
            whole = whole * 10 + std::uint64_t(c - '0');
            if (point) ++fraction;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const double v = double(whole) / Powers[fraction];
    return negative ? -v : v;
}

thread_local NumberReadObserver numberReadObserver = nullptr;

} // namespace

void setNumberReadObserver(NumberReadObserver observer) {
    numberReadObserver = observer;
}

void noteReadAsNumber(const QString& text) {
    if (numberReadObserver) numberReadObserver(text);
}

std::optional<double> textToNumber(const QString& text) {
    noteReadAsNumber(text);
    QString s = text.trimmed();
    bool negative = false;
    // The size test leaves "()" alone, which then fails as a number. "(5)" is -5.
    if (s.startsWith('(') && s.endsWith(')') && s.size() > 2) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    // Currency symbols of the Spanish settings, in front or behind.
    for (const QString& sym : {QStringLiteral("€"), QStringLiteral("pts"), QStringLiteral("pta")}) {
        // One symbol at most is removed, and before the sign is looked for, so that "€ -5" and "-5
        // €" both read as -5.
        if (stripAffix(s, sym, true) || stripAffix(s, sym, false)) break;
    }
    if (!s.isEmpty() && (s.front() == '-' || s.front() == '+')) {
        // A minus inside parentheses cancels them: "(-5)" is 5. Only one sign is taken, so "-5-"
        // ends as no number.
        negative = negative != (s.front() == '-');
        s = s.mid(1).trimmed();
    } else if (!s.isEmpty() && (s.back() == '-' || s.back() == '+')) {
        negative = negative != (s.back() == '-');
        s = s.left(s.size() - 1).trimmed();
    }
    if (s.isEmpty()) return std::nullopt;

    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        const QString digits = s.mid(2);
        for (QChar c : digits)
            if (digitValue(c, base) < 0) return std::nullopt;
        const double v = radixValue(digits, base);
        return negative ? -v : v;
    }

    std::string c;
    qsizetype i = 0;
    bool digits = false;
    for (; i < s.size(); ++i) {
        const QChar ch = s[i];
        // isDigit also accepts the digits of other scripts, which would not survive the cast to
        // char; hence the limit of 128.
        if (ch.isDigit() && ch.unicode() < 128) {
            c += char(ch.unicode());
            digits = true;
        } else if (ch == '.') {
            continue; // thousands separator
        } else {
            break;
        }
    }
    // Dots are skipped only ahead of the comma: "1.234,5" becomes "1234.5", while "1,234.5" stops
    // at the dot and is refused below.
    if (i < s.size() && s[i] == ',') {
        c += '.';
        for (++i; i < s.size() && s[i].unicode() < 128 && s[i].isDigit(); ++i) {
            c += char(s[i].unicode());
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string e = "e";
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) e += char(s[i++].unicode());
        bool expDigits = false;
        for (; i < s.size() && s[i].unicode() < 128 && s[i].isDigit(); ++i) {
            e += char(s[i].unicode());
            expDigits = true;
        }
        // An exponent without digits makes the whole text no number, where Val would just leave
        // the exponent out.
        if (!expDigits) return std::nullopt;
        c += e;
    }
    if (i != s.size()) return std::nullopt;
    const double v = decimalValue(c);
    return negative ? -v : v;
}

// Expects text already checked to be a number, as both readers here build it; other text is not
// reported as an error. A leading "+" is taken off because from_chars does not accept one.
double decimalValue(std::string_view text) {
    // from_chars reads C notation in any locale and rounds to nearest as strtod does; what it leaves (a
    // value out of range) goes to strtod under the C locale, whose result stands there.
    const std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
    if (const auto plain = plainDecimal(digits)) return *plain;
    double v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        // Created once and kept for the life of the process. The copy into a std::string gives
        // strtod_l the closing zero that a string_view need not have.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        v = strtod_l(std::string(text).c_str(), nullptr, c);
    }
    if (std::isinf(v)) raise(6);
    return v;
}

double Val(const QString& text) {
    noteReadAsNumber(text);
    QString s;
    s.reserve(text.size());
    for (QChar ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n') s += ch;

    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        // Stops at the first character that is no digit of the base: "&H1G" gives 1, and "&H"
        // alone gives 0.
        qsizetype i = 2;
        while (i < s.size() && digitValue(s[i], base) >= 0) ++i;
        return radixValue(s.mid(2, i - 2), base);
    }

    std::string c;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) c += char(s[i++].unicode());
    auto isDigit = [&](qsizetype at) { return at < s.size() && s[at] >= '0' && s[at] <= '9'; };
    bool digits = false;
    while (isDigit(i)) {
        c += char(s[i++].unicode());
        digits = true;
    }
    // Here the dot is the decimal mark: Val reads "1.5" as 1.5, textToNumber as 15.
    if (i < s.size() && s[i] == '.') {
        c += '.';
        ++i;
        while (isDigit(i)) {
            c += char(s[i++].unicode());
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        // The exponent is read ahead with j and added only if it has digits, so "12E" is 12 and
        // "1D3" is 1000.
        qsizetype j = i + 1;
        std::string e = "e";
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) e += char(s[j++].unicode());
        if (isDigit(j)) {
            while (isDigit(j)) e += char(s[j++].unicode());
            c += e;
        }
    }
    const double v = decimalValue(c);
    return v == 0 ? 0.0 : v;
}

double roundHalfEven(double value) {
    const double r = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    // -0.4 rounds to negative zero, which is returned as plain 0. Ties go to the even neighbour:
    // 2.5 gives 2, 3.5 gives 4.
    return r == 0 ? 0.0 : r;
}

double Round(double value, int digits) {
    // 10^22 is the largest power of ten that a double holds exactly.
    if (digits < 0 || digits > 22) raise(5);
    if (digits == 0) return roundHalfEven(value);
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // A value so large that scaling overflows has no decimals left to round, so it comes back
    // unchanged.
    if (!std::isfinite(scaled)) return value;
    return roundHalfEven(scaled) / scale;
}

double Int(double value) {
    return std::floor(value) == 0 ? 0.0 : std::floor(value);
}
double Fix(double value) {
    // Fix(-1.5) is -1 where Int(-1.5) is -2. Fix(-0.5) would be negative zero and is returned as
    // 0.
    return std::trunc(value) == 0 ? 0.0 : std::trunc(value);
}
double Abs(double value) {
    return std::fabs(value);
}
int Sgn(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

QString numberText(double value, int significant, QChar point) {
    // Catches negative zero too, which to_chars would write as "-0".
    if (value == 0) return QStringLiteral("0");
    // printf's "%.*G" in the C locale, whatever the process's.
    char buf[64];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant).ptr;
    QString s = QString::fromLatin1(buf, end - buf).toUpper();
    if (point != '.') s.replace('.', point);
    return s;
}

QString Str(double value) {
    const QString s = numberText(value, 15, '.');
    return value < 0 ? s : QStringLiteral(" ") + s;
}

QString CStr(double value) {
    return numberText(value, 15, ',');
}

QString Hex(std::int32_t value) {
    // The cast to unsigned gives the two's complement digits; a signed -1 would be written with a
    // minus sign instead of as FFFFFFFF.
    return QString::number(static_cast<std::uint32_t>(value), 16).toUpper();
}

QString Oct(std::int32_t value) {
    return QString::number(static_cast<std::uint32_t>(value), 8);
}

} // namespace rt
