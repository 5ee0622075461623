#include "font.h"

#include "platform/system/font_map.h"

#include <QFontMetricsF>
#include <QImage>
#include <utility>
#include <vector>

namespace printer {
namespace {

// A paint device whose logical resolution is 1440 dpi: one device unit is one twip.
const QImage& twipsReference() {
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(1440 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return image;
}

// The metrics of the last fonts measured on this thread: a printout measures text after text in a few fonts,
// and making the Qt font and its metrics anew for each text took most of the time it spent measuring.
QFontMetricsF metrics(const Font& font) {
    struct Measured {
        Font font;
        QFontMetricsF metrics;
    };
    constexpr std::size_t kRemembered = 8;
    thread_local std::vector<Measured> measured;
    for (const Measured& m : measured)
        if (m.font == font) return m.metrics;
    if (measured.size() == kRemembered) measured.erase(measured.begin());
    measured.push_back({font, QFontMetricsF(toQFont(font), &twipsReference())});
    return measured.back().metrics;
}

} // namespace

QFont toQFont(const Font& font) {
    QFont qfont(sys::mappedFontFamily(font.name));
    qfont.setPointSizeF(font.size > 0 ? font.size : 1);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    if (font.stretch != 100) qfont.setStretch(font.stretch);
    qfont.setKerning(false);
    return qfont;
}

double textWidthTwips(const Font& font, const QString& text) {
    return metrics(font).horizontalAdvance(text);
}

double lineHeightTwips(const Font& font) {
    return metrics(font).lineSpacing();
}

double ascentTwips(const Font& font) {
    return metrics(font).ascent();
}

double averageCharWidthTwips(const Font& font) {
    // The printer's average character width, by which print columns are placed, as the original's printers
    // gave it for the faces it named: the weighted average of the lower-case letters and the blank by their
    // frequency in English text (the fonts' own figure, 904/2048 em for Arial). The faces standing in share
    // the advances of the named ones but not that figure, which Qt would read from them.
    static constexpr std::pair<char, int> pesos[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
    };
    const QFontMetricsF m = metrics(font);
    double suma = 0;
    for (const auto& [letra, peso] : pesos) suma += m.horizontalAdvance(QLatin1Char(letra)) * peso;
    return suma / 1000;
}

} // namespace printer
