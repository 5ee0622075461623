#include "format.h"

#include "format_parts.h"
#include "numbers.h"

#include <cmath>
#include <vector>

namespace rt {
namespace format {

QStringList sections(const QString& mask) {
    QStringList out{QString()};
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == '\\' && i + 1 < mask.size()) {
            out.back() += c;
            out.back() += mask[++i];
        } else if (c == '"') {
            const qsizetype end = mask.indexOf('"', i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end + 1;
            out.back() += mask.mid(i, stop - i);
            i = stop - 1;
        } else if (c == ';') {
            out.append(QString());
        } else {
            out.back() += c;
        }
    }
    return out;
}

MaskKind kindOf(const QString& s) {
    bool text = false, number = false, date = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i].toLower();
        if (c == '\\') {
            ++i;
        } else if (c == '"') {
            const qsizetype end = s.indexOf('"', i + 1);
            i = end < 0 ? s.size() : end;
        } else if (c == '@' || c == '&') {
            text = true;
        } else if (c == '0' || c == '#') {
            number = true;
        } else if (QStringLiteral("dwmqyhnstc").contains(c) || c == '/' || c == ':') {
            date = true;
        }
    }
    if (text) return MaskKind::Text;
    if (number) return MaskKind::Number;
    if (date) return MaskKind::Date;
    // Case marks alone ("<", ">", "!") make a text mask; literals alone a number one.
    for (QChar c : s)
        if (c == '<' || c == '>' || c == '!') return MaskKind::Text;
    return MaskKind::Number;
}

QString text(const QString& value, const QString& s) {
    struct Piece {
        bool slot;
        bool blank; // "@": a blank when no character is left
        QString literal;
    };
    std::vector<Piece> pieces;
    bool upper = false, lower = false, leftToRight = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '\\') {
            if (i + 1 < s.size()) pieces.push_back({false, false, QString(s[++i])});
        } else if (c == '"') {
            const qsizetype end = s.indexOf('"', i + 1);
            pieces.push_back({false, false, s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1)});
            i = end < 0 ? s.size() : end;
        } else if (c == '@' || c == '&') {
            pieces.push_back({true, c == '@', {}});
        } else if (c == '<') {
            lower = true, upper = false;
        } else if (c == '>') {
            upper = true, lower = false;
        } else if (c == '!') {
            leftToRight = true;
        } else {
            pieces.push_back({false, false, QString(c)});
        }
    }
    const QString src = upper ? value.toUpper() : lower ? value.toLower() : value;

    std::vector<QString> filled(pieces.size());
    if (leftToRight) {
        qsizetype next = 0;
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (!pieces[k].slot) continue;
            if (next < src.size())
                filled[k] = src[next++];
            else if (pieces[k].blank)
                filled[k] = QStringLiteral(" ");
        }
        QString out;
        for (size_t k = 0; k < pieces.size(); ++k) out += pieces[k].slot ? filled[k] : pieces[k].literal;
        return out + src.mid(next);
    }
    qsizetype next = src.size();
    qsizetype first = -1;
    for (qsizetype k = qsizetype(pieces.size()) - 1; k >= 0; --k) {
        if (!pieces[k].slot) continue;
        first = k;
        if (next > 0)
            filled[k] = src[--next];
        else if (pieces[k].blank)
            filled[k] = QStringLiteral(" ");
    }
    QString out;
    if (first < 0) out = src; // no slots: the text, then the literals
    for (qsizetype k = 0; k < qsizetype(pieces.size()); ++k) {
        if (k == first) out += src.left(next); // characters beyond the slots go in front
        out += pieces[k].slot ? filled[k] : pieces[k].literal;
    }
    return out;
}

} // namespace format

namespace {

using format::MaskKind;

// A section that exists and is not empty, else the first.
QString pick(const QStringList& s, int index, bool* own = nullptr) {
    const bool has = index < s.size() && !s[index].isEmpty();
    if (own) *own = has;
    return has ? s[index] : s[0];
}

QString formatNumber(double v, const QStringList& s) {
    if (v < 0) {
        bool own = false;
        const QString section = pick(s, 1, &own);
        const QString out = format::number(-v, section);
        return own ? out : QStringLiteral("-") + out;
    }
    if (v == 0) return format::number(0, pick(s, 2));
    return format::number(v, s[0]);
}

// Named formats; an empty optional when the mask is not one.
std::optional<QString> named(const Variant& value, const QString& mask) {
    const QString m = mask.trimmed().toLower();
    auto numberMask = [&](const char* mask) { return Format(value, QString::fromUtf8(mask)); };
    auto dateValue = [&] { return value.toDate(); };
    if (m == "general number") {
        if (value.isString() && !value.isNumeric()) return value.toString();
        return CStr(value.toDouble());
    }
    if (m == "currency") return numberMask("#,##0.00 €;-#,##0.00 €");
    if (m == "fixed") return numberMask("0.00");
    if (m == "standard") return numberMask("#,##0.00");
    if (m == "percent") return numberMask("0.00%");
    if (m == "scientific") return numberMask("0.00E+00");
    if (m == "yes/no") return value.toDouble() != 0 ? QStringLiteral("Sí") : QStringLiteral("No");
    if (m == "true/false")
        return value.toDouble() != 0 ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    if (m == "on/off")
        return value.toDouble() != 0 ? QStringLiteral("Activado") : QStringLiteral("Desactivado");
    if (m == "general date") return dateText(dateValue());
    if (m == "long date") return format::longDate(dateValue());
    if (m == "medium date") return format::date(dateValue(), QStringLiteral("dd-mmm-yy"), vbSunday);
    if (m == "short date") return format::date(dateValue(), QStringLiteral("dd/mm/yyyy"), vbSunday);
    if (m == "long time") return format::date(dateValue(), QStringLiteral("h:nn:ss"), vbSunday);
    if (m == "medium time") return format::date(dateValue(), QStringLiteral("hh:nn AM/PM"), vbSunday);
    if (m == "short time") return format::date(dateValue(), QStringLiteral("hh:nn"), vbSunday);
    return std::nullopt;
}

} // namespace

QString Format(const Variant& value, const QString& mask, int firstDayOfWeek) {
    if (value.isObject()) raise(13);
    // An infinity or a NaN has no digits to show, whatever the mask: the overflow of any other arithmetic.
    if ((value.type() == VarType::Double || value.type() == VarType::Single) &&
        !std::isfinite(value.toDouble()))
        raise(6);
    if (mask.isEmpty()) return value.isNull() ? QString() : value.toString();

    const QStringList s = format::sections(mask);
    const MaskKind kind = format::kindOf(s[0]);
    if (value.isNull()) {
        if (kind == MaskKind::Text && s.size() > 1) return format::text(QString(), s[1]);
        if (kind == MaskKind::Number && s.size() > 3) return format::number(0, s[3]);
        return QString();
    }
    if (value.isEmpty()) return QString();
    if (const auto out = named(value, mask)) return *out;

    switch (kind) {
    case MaskKind::Text: {
        const QString t = value.toString();
        if (t.isEmpty() && s.size() > 1) return format::text(t, s[1]);
        return format::text(t, s[0]);
    }
    case MaskKind::Date: {
        Date d;
        if (value.isString()) {
            const QString t = value.toString();
            const auto parsed = textToDate(t);
            if (!parsed) return t;
            d = *parsed;
        } else {
            d = value.toDate();
        }
        return format::date(d, s[0], firstDayOfWeek);
    }
    case MaskKind::Number:
        break;
    }
    if (value.isString()) {
        const QString t = value.toString();
        const auto n = textToNumber(t);
        return n ? formatNumber(*n, s) : t;
    }
    if (value.type() == VarType::Date) return formatNumber(value.toDate().serial, s);
    return formatNumber(value.toDouble(), s);
}

} // namespace rt
