#include "variant.h"

#include "dates.h"
#include "numbers.h"
#include "text.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace rt {
namespace {

// Gathers the lambdas into one callable, from which std::visit picks by the type held. A visit
// compiles only if every alternative of the union is accepted by some lambda.
template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

// Above 2^53 scaled units a double may lose the last decimals, so code that must be exact works on
// `scaled` instead.
double currencyValue(Currency c) {
    return static_cast<double>(c.scaled) / 10000.0;
}

// A rounded whole value in [lo, hi], else overflow.
double checkedWhole(double v, double lo, double hi) {
    // Rounding comes before the range test: for a Byte, 255.4 becomes 255 and passes, while 255.5
    // becomes 256 and raises 6.
    const double r = roundHalfEven(v);
    // Written as a negation so that NaN, which fails both comparisons, raises too.
    if (!(r >= lo && r <= hi)) raise(6);
    return r;
}

// Works in whole numbers throughout, so all four decimals are exact at any size.
QString currencyText(Currency c) {
    const bool negative = c.scaled < 0;
    // The magnitude as unsigned, safe for the most negative value.
    const unsigned long long m = negative ? 0ull - static_cast<unsigned long long>(c.scaled)
                                          : static_cast<unsigned long long>(c.scaled);
    QString s = QString::number(m / 10000);
    unsigned long long frac = m % 10000;
    if (frac) {
        // Padding to four digits keeps the zeros after the comma: scaled 50 gives "0050", then
        // "005", and the result is "0,005".
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QChar('0'));
        while (f.endsWith('0')) f.chop(1);
        s += ',' + f;
    }
    return negative ? '-' + s : s;
}

// Tries the words in either language, then a number, where any nonzero value is true. On false,
// `out` is left untouched.
bool textToBool(const QString& text, bool& out) {
    const QString t = text.trimmed();
    if (!t.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) ||
        !t.compare(QStringLiteral("True"), Qt::CaseInsensitive)) {
        out = true;
        return true;
    }
    if (!t.compare(QStringLiteral("Falso"), Qt::CaseInsensitive) ||
        !t.compare(QStringLiteral("False"), Qt::CaseInsensitive)) {
        out = false;
        return true;
    }
    if (const auto n = textToNumber(t)) {
        out = *n != 0;
        return true;
    }
    return false;
}

} // namespace

// The table follows the order of the alternatives in `value_`, not the numeric codes: bool is at
// index 2 though its code is 11. A change to one order needs the same change in the other.
VarType Variant::type() const {
    static constexpr VarType types[] = {VarType::Empty,    VarType::Null, VarType::Boolean, VarType::Byte,
                                        VarType::Integer,  VarType::Long, VarType::Single,  VarType::Double,
                                        VarType::Currency, VarType::Date, VarType::String,  VarType::Object};
    return types[value_.index()];
}

// Defined by exclusion, so an alternative added to the union counts as a number unless it is named
// here.
bool Variant::isNumber() const {
    return !isEmpty() && !isNull() && !isString() && !isObject();
}

bool Variant::isNumeric() const {
    if (isEmpty()) return true;
    // Must precede the isNumber() test, which is true for a Date.
    if (std::holds_alternative<Date>(value_)) return false;
    if (isNumber()) return true;
    if (isString()) {
        try {
            return textToNumber(std::get<QString>(value_)).has_value();
        } catch (const Error&) {
            return true; // a number too large for a Double is still a number
        }
    }
    return false;
}

bool Variant::isDate() const {
    if (std::holds_alternative<Date>(value_)) return true;
    if (isString()) return textToDate(std::get<QString>(value_)).has_value();
    return false;
}

// True gives -1, and the integer and Currency conversions inherit that. A Single is widened as
// stored, so 0.1 held as a Single becomes about 0.1000000015 and compares above the Double 0.1.
double Variant::toDouble() const {
    return std::visit(Overload{
                          [](std::monostate) { return 0.0; },
                          [](NullTag) -> double { raise(94); },
                          [](bool b) { return b ? -1.0 : 0.0; },
                          [](std::uint8_t v) { return double(v); },
                          [](std::int16_t v) { return double(v); },
                          [](std::int32_t v) { return double(v); },
                          [](float v) { return double(v); },
                          [](double v) { return v; },
                          [](Currency c) { return currencyValue(c); },
                          [](Date d) { return d.serial; },
                          [](const QString& s) {
                              const auto n = textToNumber(s);
                              if (!n) raise(13);
                              return *n;
                          },
                          [](const ObjectRef&) -> double { raise(13); },
                      },
                      value_);
}

bool Variant::toBool() const {
    if (isString()) {
        bool b = false;
        if (!textToBool(std::get<QString>(value_), b)) raise(13);
        return b;
    }
    if (const Currency* c = std::get_if<Currency>(&value_)) return c->scaled != 0;
    return toDouble() != 0;
}

std::uint8_t Variant::toByte() const {
    if (const Currency* c = std::get_if<Currency>(&value_))
        return static_cast<std::uint8_t>(checkedWhole(currencyValue(*c), 0, 255));
    return static_cast<std::uint8_t>(checkedWhole(toDouble(), 0, 255));
}

std::int16_t Variant::toInt() const {
    return static_cast<std::int16_t>(checkedWhole(toDouble(), -32768.0, 32767.0));
}

std::int32_t Variant::toLong() const {
    return static_cast<std::int32_t>(checkedWhole(toDouble(), -2147483648.0, 2147483647.0));
}

float Variant::toSingle() const {
    if (const float* f = std::get_if<float>(&value_)) return *f;
    const double d = toDouble();
    // Checked before the cast, since converting a double beyond the range of float is undefined.
    if (std::fabs(d) > FLT_MAX) raise(6);
    return static_cast<float>(d);
}

Currency Variant::toCurrency() const {
    if (const Currency* c = std::get_if<Currency>(&value_)) return *c;
    // Integer arithmetic is exact here and cannot overflow: the largest Long times 10000 is about
    // 2.1e13.
    if (const std::int32_t* l = std::get_if<std::int32_t>(&value_)) return Currency{std::int64_t(*l) * 10000};
    // Decimals past the fourth are rounded away: 1.23456 scales to 12345.6, rounds to 12346 and is
    // kept as 1.2346.
    const double scaled = roundHalfEven(toDouble() * 10000.0);
    // 2^63 is the first value out of range; doubles at this size are whole, so the bound is exact.
    if (!(scaled > -9223372036854775808.0 && scaled < 9223372036854775808.0)) raise(6);
    return Currency{static_cast<std::int64_t>(scaled)};
}

Date Variant::toDate() const {
    if (const Date* d = std::get_if<Date>(&value_)) return *d;
    if (isString()) {
        const auto d = textToDate(std::get<QString>(value_));
        if (!d) raise(13);
        return *d;
    }
    const double serial = toDouble();
    // The upper bound is one day past the last serial, so that any time of day on the last date is
    // still accepted.
    if (!(serial >= MinDateSerial && serial < MaxDateSerial + 1)) raise(6);
    return Date{serial};
}

QString Variant::toString() const {
    // Text first: most conversions are of text to text.
    if (const QString* text = stringIf()) return *text;
    // The QString lambda is needed for the visit to compile, although text has already been
    // returned above.
    return std::visit(Overload{
                          [](std::monostate) { return QString(); },
                          [](NullTag) -> QString { raise(94); },
                          [](bool b) { return b ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); },
                          [](std::uint8_t v) { return QString::number(v); },
                          [](std::int16_t v) { return QString::number(v); },
                          [](std::int32_t v) { return QString::number(v); },
                          [](float v) { return numberText(v, 7, ','); },
                          [](double v) { return numberText(v, 15, ','); },
                          [](Currency c) { return currencyText(c); },
                          [](Date d) { return dateText(d); },
                          [](const QString& s) { return s; },
                          [](const ObjectRef&) -> QString { raise(13); },
                      },
                      value_);
}

// The caller gets a shared reference, which keeps the object alive even if this Variant is changed
// later.
ObjectRef Variant::toObject() const {
    if (const ObjectRef* o = std::get_if<ObjectRef>(&value_)) return *o;
    raise(13);
}

// The order of the tests is the rule: Null is refused before objects, then text is dealt with, and
// only numbers and Empty reach the end.
int Variant::compare(const Variant& a, const Variant& b, bool textCompare) {
    if (a.isNull() || b.isNull()) raise(94);
    if (a.isObject() || b.isObject()) raise(13);
    const CompareMethod method = textCompare ? CompareMethod::Text : CompareMethod::Binary;
    if (a.isEmpty() && b.isEmpty()) return 0;
    if (a.isString() && b.isString())
        return StrComp(std::get<QString>(a.value_), std::get<QString>(b.value_), method);
    if (a.isEmpty() && b.isString()) return StrComp(QString(), std::get<QString>(b.value_), method);
    if (a.isString() && b.isEmpty()) return StrComp(std::get<QString>(a.value_), QString(), method);
    // The text is not converted, even when it looks like a number: "5" against 10 gives 1.
    if (a.isString()) return 1; // a number is below any text
    if (b.isString()) return -1;
    const Currency* ca = std::get_if<Currency>(&a.value_);
    const Currency* cb = std::get_if<Currency>(&b.value_);
    // Two Currency values are compared by their scaled integers, which keeps apart large amounts
    // that could become equal as doubles.
    if (ca && cb) return ca->scaled < cb->scaled ? -1 : ca->scaled > cb->scaled ? 1 : 0;
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
}

// Unlike compare(), this reads text as a number, so "5" against 10 gives -1.
int Variant::compareNumber(const Variant& a, double b) {
    if (a.isNull()) raise(94);
    const double v = a.toDouble();
    return v < b ? -1 : v > b ? 1 : 0;
}

// Numbers are ordered by their written form: 10 against "9" gives -1, because "1" sorts before
// "9".
int Variant::compareText(const Variant& a, const QString& b, bool textCompare) {
    if (a.isNull()) raise(94);
    return StrComp(a.toString(), b, textCompare ? CompareMethod::Text : CompareMethod::Binary);
}

} // namespace rt
