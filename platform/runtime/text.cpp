#include "text.h"

namespace rt {
namespace {

// Sort weight of one character under text compare: letters by their base letter (case and accents folded),
// "ñ" between "n" and "o"; the second value tells accented letters from plain ones when all else is equal.
struct Weight {
    char32_t primary;
    char32_t secondary;
};

Weight weightOf(QChar c) {
    const QChar lower = c.toLower();
    if (lower == QChar(0xF1)) return {char32_t('n') * 2 + 1, 0};
    QString decomposed = QString(lower).normalized(QString::NormalizationForm_D);
    if (!decomposed.isEmpty() && decomposed.size() > 1 && decomposed[0].unicode() < 128)
        return {char32_t(decomposed[0].unicode()) * 2, lower.unicode()};
    if (lower.unicode() < 128) return {char32_t(lower.unicode()) * 2, 0};
    return {char32_t(lower.unicode()) + 0x10000, 0};
}

} // namespace

int StrComp(const QString& a, const QString& b, CompareMethod method) {
    if (method == CompareMethod::Binary) {
        const int r = QString::compare(a, b, Qt::CaseSensitive);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
    const qsizetype n = std::min(a.size(), b.size());
    int secondary = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Weight wa = weightOf(a[i]), wb = weightOf(b[i]);
        if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
        if (!secondary && wa.secondary != wb.secondary) secondary = wa.secondary < wb.secondary ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return secondary;
}

} // namespace rt
