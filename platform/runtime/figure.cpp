#include "platform/runtime/figure.h"

#include "platform/runtime/numbers.h"

namespace rt {
namespace {

struct Parts {
    bool shaped = false; // blanks, a sign where one may stand, digits, a comma and its decimals, nothing else
    int digits = 0;
    double value = 0;
};

Parts partsOf(const Figure& figure, const QString& text) {
    Parts parts;
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ') ++from;
    while (to > from && text.at(to - 1) == u' ') --to;
    const QString inner = text.mid(from, to - from);
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype start = at;
        while (at < inner.size() && inner.at(at) >= u'0' && inner.at(at) <= u'9') ++at;
        return int(at - start);
    };
    if (at < inner.size() && inner.at(at) == u'-') {
        if (!figure.negative) return parts;
        ++at;
    }
    parts.digits = digits();
    if (at < inner.size() && inner.at(at) == u',') {
        if (figure.decimals == 0) return parts;
        ++at;
        const int decimals = digits();
        if (decimals > figure.decimals) return parts;
        parts.digits += decimals;
    }
    if (at != inner.size()) return parts;
    parts.shaped = true;
    // Digits the shape has passed: read as such, not as a box's text read as a number.
    if (parts.digits > 0) parts.value = decimalValue(QString(inner).replace(u',', u'.').toStdString());
    return parts;
}

} // namespace

bool FigureTakes(const Figure& figure, const QString& text) {
    const Parts parts = partsOf(figure, text);
    return parts.shaped && (figure.highest <= 0 || parts.value <= figure.highest);
}

bool FigureWhole(const Figure& figure, const QString& text) {
    return FigureTakes(figure, text) && (partsOf(figure, text).digits > 0 || text.trimmed().isEmpty());
}

QString FigureInWords(const Figure& figure) {
    if (figure.words) return QString::fromUtf8(figure.words);
    QString words = figure.decimals == 0 ? QStringLiteral("una cifra entera") : QStringLiteral("una cifra");
    words += figure.negative ? QStringLiteral(", con signo si es negativa") : QStringLiteral(" sin signo");
    static const char* const decimales[] = {"", "un decimal", "dos decimales", "tres decimales"};
    if (figure.decimals > 0)
        words += QStringLiteral(", con %1 como mucho")
                     .arg(figure.decimals < 4 ? QString::fromLatin1(decimales[figure.decimals])
                                              : QStringLiteral("%1 decimales").arg(figure.decimals));
    if (figure.highest > 0)
        words += QStringLiteral(", %1 %2").arg(
            figure.negative ? QStringLiteral("hasta") : QStringLiteral("de 0 a"), CStr(figure.highest));
    return words;
}

} // namespace rt
