/*
 * Turns free text into an rt::Date. textToDate first cuts a time of day out of the text with a
 * regular expression, then hands what is left to parseDatePart, which sorts it into numbers and at
 * most one month name and decides which number is the day, the month or the year. Text that fits
 * no pattern gives an empty optional and no error. Missing years come from Today(), so the result
 * can depend on the clock set with setClock.
 */
#include "dates.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

// Reading dates from text as the runtime does in the Spanish settings.

namespace rt {
namespace {

int monthFromName(const QString& word) {
    static const QStringList spanish = {"enero",      "febrero", "marzo",     "abril",
                                        "mayo",       "junio",   "julio",     "agosto",
                                        "septiembre", "octubre", "noviembre", "diciembre"};
    static const QStringList english = {"january",   "february", "march",    "april",
                                        "may",       "june",     "july",     "august",
                                        "september", "october",  "november", "december"};
    const QString w = word.toLower();
    // These two need a line of their own: the loop takes whole names and three-letter beginnings,
    // and "sept" has four letters.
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

// The digit count is kept because the value loses it: "05" and "0005" are both 5, but only the
// first is a two-digit year.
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
        // toInt also accepts a leading plus sign, which the digit test turns away. A number of
        // five or more digits falls through to the word tests and ends the parse.
        if (ok && t.size() <= 4 && t.front().isDigit()) {
            numbers.push_back({v, static_cast<int>(t.size())});
        } else if (const int m = monthFromName(t); m && !month) {
            month = m;
            monthAt = static_cast<int>(numbers.size());
        } else if (!isIgnoredWord(t)) {
            // A second month name also ends here, as month is already set and the name is not an
            // ignored word.
            return std::nullopt;
        }
    }
    const int thisYear = dateParts(Today()).year;
    auto year = [](const Number& n) { return expandYear(n.value, n.digits); };
    // A number that cannot be a day counts as a year: 45 does, 31 does not, and "012" does by its
    // length.
    auto isYear = [](const Number& n) { return n.digits >= 3 || n.value > 31; };
    int y = 0, m = 0, d = 0;
    if (month) {
        m = month;
        if (numbers.size() == 1) {
            // "marzo 2024" is 1 March 2024, while "5 marzo" is 5 March of the current year.
            if (isYear(numbers[0]))
                y = year(numbers[0]), d = 1;
            else
                y = thisYear, d = numbers[0].value;
        } else if (numbers.size() == 2) {
            // "5 marzo 24" and "marzo 5 2024" take the day first; "2024 marzo 5" has a year before
            // the month name and takes the other branch.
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
            // "3/25/2024" has no month 25, so it becomes 25 March. "31/2/2024" is not swapped,
            // because 31 cannot be a month, and is refused below.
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
    // daySerial does no checking of its own, so days such as 30 February have to stop here.
    if (!isValidDate(y, m, d)) return std::nullopt;
    return daySerial(y, m, d);
}

} // namespace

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
            // On the twelve-hour clock 12 am is hour 0 and 12 pm stays 12; 3 pm becomes 15.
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
    // Before day zero the time is subtracted: 29/12/1899 06:00 is day -1 and 0.25, stored as
    // -1.25.
    return Date{*day < 0 ? *day - time : *day + time};
}

} // namespace rt
