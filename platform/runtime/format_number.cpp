/*
 * Writes a number through one section of a mask, with "," as the decimal mark and "." between
 * thousands. The section is cut into tokens, whose positions split it into whole part, fraction
 * and exponent. Commas and percents change the value first, since the slots are filled from the
 * digits of the scaled value. Those digits come as text from decimalDigits, and a last pass over
 * the tokens joins them with the literals.
 */
#include "format_parts.h"

#include "error.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace rt::format {
namespace {

constexpr int Overflow = 6;

enum class Tok { Literal, Zero, Hash, Point, Comma, Percent, Exponent };

struct Token {
    Tok kind;
    QString text; // the literal, or "E+", "e-" ... for an exponent
};

// Adjacent literals are merged into one token, so \%"ab" comes out as the single literal %ab. A
// quote that is never closed takes the rest of the section, and a backslash at the very end adds
// nothing.
std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    auto literal = [&](const QString& t) {
        if (!out.empty() && out.back().kind == Tok::Literal)
            out.back().text += t;
        else
            out.push_back({Tok::Literal, t});
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '\\') {
            if (i + 1 < s.size()) literal(QString(s[++i]));
        } else if (c == '"') {
            const qsizetype end = s.indexOf('"', i + 1);
            literal(s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1));
            i = end < 0 ? s.size() : end;
        } else if (c == '0') {
            out.push_back({Tok::Zero, {}});
        } else if (c == '#') {
            out.push_back({Tok::Hash, {}});
        } else if (c == '.') {
            out.push_back({Tok::Point, {}});
        } else if (c == ',') {
            out.push_back({Tok::Comma, {}});
        } else if (c == '%') {
            out.push_back({Tok::Percent, {}});
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            // Both characters are kept: number() writes the first and looks at the second for the
            // sign. An E with no sign after it stays a literal.
            out.push_back({Tok::Exponent, s.mid(i, 2)});
            ++i;
        } else {
            literal(QString(c));
        }
    }
    return out;
}

// The value's 15 significant digits d1 d2 ... d15, the value being d1.d2...d15 times 10^exponent.
struct Significant {
    QString digits;
    int exponent = 0;
};

Significant significant(double value) {
    char buf[64];
    // 1234.5 prints as 1.23450000000000e+03, giving "123450000000000" and exponent 3. The loop
    // skips the decimal mark, so the process's locale does not matter. Infinity or NaN would give
    // no digits, which is why number() rejects them first.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    Significant out;
    for (const char* p = buf; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            out.digits += QChar(*p);
        else if (*p == 'e') {
            out.exponent = std::atoi(p + 1);
            break;
        }
    }
    return out;
}

// The decimal digits of the value times 10^shift on the value's 15 significant digits (shifted as digits,
// so no power of ten under- or overflows), rounded half away from zero to `decimals` places: whole digits
// without leading zeros ("" for none) and exactly `decimals` fraction digits.
void decimalDigits(double value, int shift, int decimals, QString& whole, QString& fraction) {
    whole.clear();
    fraction = QString(decimals, '0');
    if (value == 0) return;
    auto [digits, exponent] = significant(value);
    exponent += shift;
    int point = exponent + 1; // digits before the decimal point
    // 0.05 has exponent -2 and so point -1: one zero goes in front, and "05..." is read with the
    // point at 0.
    if (point < 0) {
        digits = QString(-point, '0') + digits;
        point = 0;
    }
    if (digits.size() < point + decimals + 1) digits += QString(point + decimals + 1 - digits.size(), '0');
    // One decimal digit decides: 1.005 to two places has a 5 here and gives 1.01, though the
    // nearest double lies just below 1.005.
    const bool up = digits[point + decimals] >= '5';
    digits.truncate(point + decimals);
    if (up) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        // Either all kept digits were 9 or none was kept. 9.99 to one place turns "99" into "00",
        // then "100" with the point at 2: whole "10", fraction "0". 0.7 to no places becomes "1".
        if (i < 0) {
            digits.prepend('1');
            ++point;
        }
    }
    whole = digits.left(point);
    fraction = digits.mid(point);
    while (whole.startsWith('0')) whole.remove(0, 1);
}

QString group(const QString& digits) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

bool isDigitTok(const Token& t) {
    return t.kind == Tok::Zero || t.kind == Tok::Hash;
}

} // namespace

QString number(double value, const QString& section) {
    std::vector<Token> toks = tokenize(section);
    bool placeholders = false;
    for (const Token& t : toks) placeholders = placeholders || isDigitTok(t) || t.kind == Tok::Point;
    if (!placeholders) { // a section of literals only, as the blank of "00000;; "
        QString out;
        for (const Token& t : toks)
            out += t.kind == Tok::Literal ? t.text : t.kind == Tok::Percent ? "%" : "";
        return out;
    }

    // Regions: whole part [0, point), fraction (point, exponent), exponent digits after it.
    qsizetype point = -1, exponent = -1;
    // Only the first point ahead of the exponent is the decimal one; another turns into a literal
    // comma, so 1.25 in "0.0.0" gives 1,2,5.
    for (qsizetype i = 0; i < qsizetype(toks.size()); ++i) {
        if (toks[i].kind == Tok::Point && point < 0 && exponent < 0)
            point = i;
        else if (toks[i].kind == Tok::Point)
            toks[i] = {Tok::Literal, QStringLiteral(",")};
        if (toks[i].kind == Tok::Exponent && exponent < 0) exponent = i;
    }
    const qsizetype wholeEnd = point >= 0 ? point : exponent >= 0 ? exponent : qsizetype(toks.size());
    const qsizetype fracEnd = exponent >= 0 ? exponent : qsizetype(toks.size());

    // Commas: after the last whole digit they divide by 1000; between whole digits they group.
    qsizetype lastWholeDigit = -1, firstWholeDigit = -1;
    for (qsizetype i = 0; i < wholeEnd; ++i)
        if (isDigitTok(toks[i])) {
            if (firstWholeDigit < 0) firstWholeDigit = i;
            lastWholeDigit = i;
        }
    bool grouping = false;
    // In "#,##0" the comma lies between digits and groups. In "0,," both commas follow the last
    // digit, so 2500000 becomes 2.5 and shows as 3. A comma ahead of the first digit has no
    // effect.
    for (qsizetype i = 0; i < wholeEnd; ++i) {
        if (toks[i].kind != Tok::Comma) continue;
        if (i > lastWholeDigit && lastWholeDigit >= 0)
            value /= 1000;
        else if (i > firstWholeDigit && firstWholeDigit >= 0)
            grouping = true;
    }
    for (const Token& t : toks)
        if (t.kind == Tok::Percent) value *= 100;
    // Checked after the scaling, as the multiplication by 100 can itself overflow.
    if (!std::isfinite(value)) raise(Overflow);

    int decimals = 0;
    // Without a point, point + 1 is 0 and whole slots would count as decimals; the test on point
    // prevents that.
    for (qsizetype i = point + 1; point >= 0 && i < fracEnd; ++i) decimals += isDigitTok(toks[i]);

    int wholeSlots = 0, minWhole = 0;
    for (qsizetype i = 0; i < wholeEnd; ++i) {
        if (!isDigitTok(toks[i])) continue;
        ++wholeSlots;
        // From the first 0 on, a # counts as well: "0##" needs three digits and shows 5 as 005.
        if (toks[i].kind == Tok::Zero || minWhole > 0) ++minWhole;
    }

    // The value is written as value / 10^exp with `lead` whole digits.
    int exp = 0;
    if (exponent >= 0 && value != 0) {
        const int lead = std::max(wholeSlots, 1);
        // 12345 in "0.00E+00" has lead 1 and exp 4, hence 1,23E+04; in "00.0E+0" it has lead 2 and
        // exp 3, hence 12,3E+3.
        exp = significant(value).exponent - (lead - 1);
        QString w, f;
        decimalDigits(value, -exp, decimals, w, f);
        // 9.999 in "0.00E+00" rounds to 10.00, one digit too many, so exp goes from 0 to 1 and the
        // digits are taken anew as 1.00.
        if (w.size() > lead) ++exp; // rounding carried into a new digit
    }

    QString whole, fraction;
    decimalDigits(value, -exp, decimals, whole, fraction);
    if (whole.size() < minWhole) whole = QString(minWhole - whole.size(), '0') + whole;

    // Fraction: trailing "#" slots holding a zero are left out.
    std::vector<qsizetype> fracSlots;
    for (qsizetype i = point + 1; point >= 0 && i < fracEnd; ++i)
        if (isDigitTok(toks[i])) fracSlots.push_back(i);
    qsizetype shownDecimals = qsizetype(fracSlots.size());
    // 1.5 in "0.0#" has the fraction "50" and loses its last zero; a 0 slot or another digit ends
    // the cut.
    while (shownDecimals > 0 && toks[fracSlots[shownDecimals - 1]].kind == Tok::Hash &&
           fraction[shownDecimals - 1] == '0')
        --shownDecimals;

    // Whole digits go to their slots from the right; extra digits go in front of the first slot.
    std::vector<QString> wholeOut(toks.size());
    if (grouping) {
        if (firstWholeDigit >= 0) wholeOut[firstWholeDigit] = group(whole);
    } else {
        qsizetype next = whole.size();
        for (qsizetype i = lastWholeDigit; i >= 0; --i) {
            if (!isDigitTok(toks[i])) continue;
            // 12345 in "00-00" fills the slots from the right with 5, 4, 3 and 2, and the
            // left-over 1 goes in front: 123-45.
            if (next > 0) wholeOut[i] = whole[--next];
            if (i == firstWholeDigit && next > 0) wholeOut[i].prepend(whole.left(next));
        }
    }

    QString out;
    if (firstWholeDigit < 0 && wholeEnd == 0) out += whole; // no whole slots: the digits still show
    qsizetype fracIndex = 0;
    for (qsizetype i = 0; i < qsizetype(toks.size()); ++i) {
        const Token& t = toks[i];
        if (i < wholeEnd) {
            if (t.kind == Tok::Literal)
                out += t.text;
            else if (t.kind == Tok::Percent)
                out += '%';
            else if (isDigitTok(t))
                out += wholeOut[i];
            if (firstWholeDigit < 0 && i == wholeEnd - 1) out += whole;
        } else if (i == point) {
            out += ',';
        } else if (i < fracEnd) {
            if (t.kind == Tok::Literal)
                out += t.text;
            else if (t.kind == Tok::Percent)
                out += '%';
            else if (isDigitTok(t)) {
                if (fracIndex < shownDecimals) out += fraction[fracIndex];
                ++fracIndex;
            }
        } else if (i == exponent) {
            int digits = 0, minDigits = 0;
            qsizetype j = i + 1;
            // The 0 slots right after the exponent set its least number of digits: exp 4 gives
            // E+04 in "E+00" and E4 in "E-0". A longer exponent is still written in full.
            for (; j < qsizetype(toks.size()) && isDigitTok(toks[j]); ++j) {
                ++digits;
                if (toks[j].kind == Tok::Zero) ++minDigits;
            }
            out += t.text[0];
            if (exp < 0)
                out += '-';
            else if (t.text[1] == '+')
                out += '+';
            QString e = QString::number(std::abs(exp));
            if (e.size() < minDigits) e = QString(minDigits - e.size(), '0') + e;
            out += e;
            i = j - 1;
        } else {
            if (t.kind == Tok::Literal)
                out += t.text;
            else if (t.kind == Tok::Percent)
                out += '%';
        }
    }
    return out;
}

} // namespace rt::format
