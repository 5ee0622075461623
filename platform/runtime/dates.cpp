#include "dates.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace rt {
namespace {

// Days from 1 March of year 0 style civil algorithm: days since 1970-01-01 of a proleptic Gregorian day.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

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

const std::int64_t epoch = daysFromCivil(1899, 12, 30);

std::function<QDateTime()>& clockHook() {
    static std::function<QDateTime()> hook;
    return hook;
}

int monthFromName(const QString& word) {
    static const QStringList spanish = {"enero",      "febrero", "marzo",     "abril",
                                        "mayo",       "junio",   "julio",     "agosto",
                                        "septiembre", "octubre", "noviembre", "diciembre"};
    static const QStringList english = {"january",   "february", "march",    "april",
                                        "may",       "june",     "july",     "august",
                                        "september", "october",  "november", "december"};
    const QString w = word.toLower();
    if (w == "setiembre" || w == "sept") return 9;
    for (int i = 0; i < 12; ++i) {
        if (w == spanish[i] || w == english[i]) return i + 1;
        if (w.size() == 3 && (spanish[i].startsWith(w) || english[i].startsWith(w))) return i + 1;
    }
    return 0;
}

bool isIgnoredWord(const QString& word) {
    static const QStringList words = {"de",     "del",     "lunes",  "martes", "miércoles", "miercoles",
                                      "jueves", "viernes", "sábado", "sabado", "domingo"};
    return words.contains(word.toLower());
}

struct Number {
    int value;
    int digits;
};

std::optional<double> parseDatePart(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s/\\-.,]+"));
    const QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
    std::vector<Number> numbers;
    int month = 0;
    int monthAt = -1; // how many numbers came before the month name
    for (const QString& t : tokens) {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (ok && t.size() <= 4 && t.front().isDigit()) {
            numbers.push_back({v, static_cast<int>(t.size())});
        } else if (const int m = monthFromName(t); m && !month) {
            month = m;
            monthAt = static_cast<int>(numbers.size());
        } else if (!isIgnoredWord(t)) {
            return std::nullopt;
        }
    }
    const int thisYear = dateParts(Today()).year;
    auto year = [](const Number& n) { return expandYear(n.value, n.digits); };
    auto isYear = [](const Number& n) { return n.digits >= 3 || n.value > 31; };
    int y = 0, m = 0, d = 0;
    if (month) {
        m = month;
        if (numbers.size() == 1) {
            if (isYear(numbers[0]))
                y = year(numbers[0]), d = 1;
            else
                y = thisYear, d = numbers[0].value;
        } else if (numbers.size() == 2) {
            if (monthAt == 0 || !isYear(numbers[0]))
                d = numbers[0].value, y = year(numbers[1]);
            else
                y = year(numbers[0]), d = numbers[1].value;
        } else {
            return std::nullopt;
        }
    } else if (numbers.size() == 3) {
        if (numbers[0].digits >= 3) {
            y = year(numbers[0]), m = numbers[1].value, d = numbers[2].value;
        } else {
            d = numbers[0].value, m = numbers[1].value, y = year(numbers[2]);
            if (!isValidDate(y, m, d) && m <= 31 && d <= 12) std::swap(d, m);
        }
    } else if (numbers.size() == 2) {
        if (isYear(numbers[1])) {
            m = numbers[0].value, y = year(numbers[1]), d = 1;
        } else {
            d = numbers[0].value, m = numbers[1].value, y = thisYear;
            if (!isValidDate(y, m, d) && m <= 31 && d <= 12) std::swap(d, m);
        }
    } else {
        return std::nullopt;
    }
    if (!isValidDate(y, m, d)) return std::nullopt;
    return daySerial(y, m, d);
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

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
    const double whole = std::trunc(date.serial);
    std::int64_t days = static_cast<std::int64_t>(whole);
    auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(date.serial - whole) * 86400.0));
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    DateParts p;
    civilFromDays(days + epoch, p.year, p.month, p.day);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

Date makeDate(const DateParts& p) {
    const double day = daySerial(p.year, p.month, p.day);
    const double time = (p.hour * 3600 + p.minute * 60 + p.second) / 86400.0;
    return Date{day < 0 ? day - time : day + time};
}

int expandYear(int year, int digits) {
    if (digits <= 2 && year >= 0 && year <= 99) return year <= 29 ? 2000 + year : 1900 + year;
    return year;
}

std::optional<Date> textToDate(const QString& text) {
    static const QRegularExpression timeRx(
        QStringLiteral(
            "(\\d{1,2})\\s*:\\s*(\\d{1,2})(?:\\s*:\\s*(\\d{1,2}))?\\s*(?:(a|p)\\.?\\s?m\\.?)?(?=\\s|$)"),
        QRegularExpression::CaseInsensitiveOption);
    QString rest = text.trimmed();
    if (rest.isEmpty()) return std::nullopt;
    double time = 0;
    bool hasTime = false;
    const auto match = timeRx.match(rest);
    if (match.hasMatch()) {
        int h = match.captured(1).toInt();
        const int n = match.captured(2).toInt();
        const int s = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
        const QString half = match.captured(4).toLower();
        if (!half.isEmpty()) {
            if (h < 1 || h > 12) return std::nullopt;
            if (half == "a" && h == 12) h = 0;
            if (half == "p" && h != 12) h += 12;
        }
        if (h > 23 || n > 59 || s > 59) return std::nullopt;
        time = (h * 3600 + n * 60 + s) / 86400.0;
        hasTime = true;
        rest = (rest.left(match.capturedStart()) + ' ' + rest.mid(match.capturedEnd())).trimmed();
    }
    if (rest.isEmpty()) {
        if (!hasTime) return std::nullopt;
        return Date{time};
    }
    const auto day = parseDatePart(rest);
    if (!day) return std::nullopt;
    return Date{*day < 0 ? *day - time : *day + time};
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
    if (hasTime || !hasDay) {
        if (!out.isEmpty()) out += ' ';
        out += QStringLiteral("%1:%2:%3")
                   .arg(p.hour)
                   .arg(p.minute, 2, 10, QChar('0'))
                   .arg(p.second, 2, 10, QChar('0'));
    }
    return out;
}

void setClock(std::function<QDateTime()> clock) {
    clockHook() = std::move(clock);
}

Date Now() {
    const QDateTime now = clockHook() ? clockHook()() : QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return makeDate({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
}

Date Today() {
    return Date{std::trunc(Now().serial)};
}

} // namespace rt
