#include "font.h"

#include "platform/system/font_map.h"

#include <QFontMetricsF>
#include <QImage>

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

QFontMetricsF metrics(const Font& font) {
    return QFontMetricsF(toQFont(font), &twipsReference());
}

} // namespace

QFont toQFont(const Font& font) {
    QFont qfont(sys::mappedFontFamily(font.name));
    qfont.setPointSizeF(font.size > 0 ? font.size : 1);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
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
    return metrics(font).averageCharWidth();
}

} // namespace printer
