#include "format_parts.h"

#include "numbers.h"

namespace rt::format {
namespace {

QString two(int v) {
    if (v >= 0 && v < 100) {
        const QChar digits[] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
        return QString(digits, 2);
    }
    return QStringLiteral("%1").arg(v, 2, 10, QChar('0'));
}

qsizetype runOf(const QString& s, qsizetype i, QChar letter) {
    qsizetype n = 0;
    while (i + n < s.size() && s[i + n].toLower() == letter) ++n;
    return n;
}

bool startsWithCi(const QString& s, qsizetype i, const char* what) {
    // A view, as every character of a mask is tried against each marker.
    return QStringView(s).mid(i).startsWith(QLatin1String(what), Qt::CaseInsensitive);
}

QString shortDate(const DateParts& p) {
    return two(p.day) + '/' + two(p.month) + '/' + QString::number(p.year);
}

QString longTime(const DateParts& p) {
    return QString::number(p.hour) + ':' + two(p.minute) + ':' + two(p.second);
}

} // namespace

QString longDate(Date value) {
    const DateParts p = dateParts(value);
    return WeekdayName(Weekday(value)) + QStringLiteral(", ") + QString::number(p.day) +
           QStringLiteral(" de ") + MonthName(p.month) + QStringLiteral(" de ") + QString::number(p.year);
}

QString date(Date value, const QString& s, int firstDayOfWeek) {
    const DateParts p = dateParts(value);

    // A 12-hour clock when the section holds an AM/PM marker anywhere.
    bool twelve = false;
    for (const char* marker : {"am/pm", "a/p", "ampm"})
        if (s.contains(QLatin1String(marker), Qt::CaseInsensitive)) twelve = true;
    const int hour = twelve ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
    const bool pm = p.hour >= 12;

    QString out;
    out.reserve(s.size() * 2);
    bool afterHour = false; // "m" right after an hour token is the minute
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        const QChar lc = c.toLower();
        if (c == '\\') {
            if (i + 1 < s.size()) out += s[i + 1];
            i += 2;
            continue;
        }
        if (c == '"') {
            const qsizetype end = s.indexOf('"', i + 1);
            out += s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1);
            i = end < 0 ? s.size() : end + 1;
            continue;
        }
        if (startsWithCi(s, i, "am/pm")) {
            const QString t = pm ? QStringLiteral("PM") : QStringLiteral("AM");
            out += s[i].isUpper() ? t : t.toLower();
            i += 5;
            continue;
        }
        if (startsWithCi(s, i, "a/p")) {
            const QString t = pm ? QStringLiteral("P") : QStringLiteral("A");
            out += s[i].isUpper() ? t : t.toLower();
            i += 3;
            continue;
        }
        if (startsWithCi(s, i, "ampm")) {
            out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
            i += 4;
            continue;
        }
        qsizetype n = 0;
        if (lc == 'd') {
            n = std::min<qsizetype>(runOf(s, i, 'd'), 6);
            if (n == 1)
                out += QString::number(p.day);
            else if (n == 2)
                out += two(p.day);
            else if (n == 3)
                out += WeekdayName(Weekday(value), true);
            else if (n == 4)
                out += WeekdayName(Weekday(value));
            else if (n == 5)
                out += shortDate(p);
            else
                out += longDate(value);
            afterHour = false;
        } else if (lc == 'w') {
            n = std::min<qsizetype>(runOf(s, i, 'w'), 2);
            out += QString::number(n == 1 ? Weekday(value, firstDayOfWeek)
                                          : DatePart("ww", value, firstDayOfWeek));
            afterHour = false;
        } else if (lc == 'm') {
            n = std::min<qsizetype>(runOf(s, i, 'm'), 4);
            if (afterHour && n <= 2)
                out += n == 1 ? QString::number(p.minute) : two(p.minute);
            else if (n == 1)
                out += QString::number(p.month);
            else if (n == 2)
                out += two(p.month);
            else
                out += MonthName(p.month, n == 3);
            afterHour = false;
        } else if (lc == 'q') {
            n = 1;
            out += QString::number((p.month - 1) / 3 + 1);
        } else if (lc == 'y') {
            n = runOf(s, i, 'y');
            if (n >= 4)
                n = 4, out += QStringLiteral("%1").arg(p.year, 4, 10, QChar('0'));
            else if (n >= 2)
                n = 2, out += two(p.year % 100);
            else
                out += QString::number(DatePart("y", value));
            afterHour = false;
        } else if (lc == 'h') {
            n = std::min<qsizetype>(runOf(s, i, 'h'), 2);
            out += n == 1 ? QString::number(hour) : two(hour);
            afterHour = true;
        } else if (lc == 'n') {
            n = std::min<qsizetype>(runOf(s, i, 'n'), 2);
            out += n == 1 ? QString::number(p.minute) : two(p.minute);
            afterHour = false;
        } else if (lc == 's') {
            n = std::min<qsizetype>(runOf(s, i, 's'), 2);
            out += n == 1 ? QString::number(p.second) : two(p.second);
            afterHour = false;
        } else if (lc == 't' && runOf(s, i, 't') >= 5) {
            n = 5;
            out += longTime(p);
        } else if (lc == 'c') {
            n = 1;
            out += dateText(value);
        } else {
            n = 1;
            out += c; // "/", ":" and other literals
        }
        i += n;
    }
    return out;
}

} // namespace rt::format
