/*
 * Paints a vertical gradient bar on a picture box and writes a caption upwards over it. The
 * setters keep each colour both as given and split into red, green and blue, and a new colour
 * calls Draw once a box is set. Draw fills the bands from the bottom, then drawCaption writes on
 * the same canvas, and Refresh comes last so that the box shows both. Setting the caption, box or
 * placement paints nothing until the next Draw.
 */
#include "general/ui/vertical.h"

#include "platform/forms/containers.h"
#include "platform/forms/units.h"
#include "platform/runtime/numbers.h"
#include "platform/system/font_map.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace general {
namespace {

constexpr int ScreenDpi = 1440 / forms::kTwipsPerPixel;
constexpr int MaxBandSteps = 255;

// MulDiv: a × b ÷ c rounded half away from zero.
int mulDiv(int a, int b, int c) {
    // The product is taken in double, so it cannot overflow int. Example: 12 points at 96 dpi give
    // 12 × 96 ÷ 72 = 16 pixels.
    return int(std::lround(double(a) * b / c));
}

} // namespace

Vertical::Rgb Vertical::components(std::int32_t color) {
    const QColor rgb = forms::colorFromOle(static_cast<std::uint32_t>(color));
    return Rgb{rgb.red(), rgb.green(), rgb.blue()};
}

void Vertical::SetStartColor(std::int32_t color) {
    if (color == startColor_) return;
    startColor_ = color;
    start_ = components(color);
    if (box_) Draw();
}

void Vertical::SetEndColor(std::int32_t color) {
    if (color == endColor_) return;
    endColor_ = color;
    end_ = components(color);
    if (box_) Draw();
}

void Vertical::Draw() {
    if (!box_) return;
    const int height = int(std::lround(box_->Height())) / forms::kTwipsPerPixel;
    const int width = int(std::lround(box_->Width())) / forms::kTwipsPerPixel;
    // Whole-pixel bands, at least one pixel high: a height of 509 gives 1, 510 gives 2.
    const int band = std::max(height / MaxBandSteps, 1);
    // A box without height divides by zero on the first colour step, which ends the drawing there.
    if (height == 0) return;

    const double diffRed = end_.red - start_.red;
    const double diffGreen = end_.green - start_.green;
    const double diffBlue = end_.blue - start_.blue;
    Rgb current = start_;
    {
        // The inner block ends this painter before drawCaption opens its own, since Qt allows one
        // active painter per device.
        QPainter painter(&box_->canvas());
        int bottom = height;
        // Counting down to 0 inclusive covers the rows left when band does not divide height; what
        // falls above row 0 is clipped.
        for (int d = height; d >= 0; d -= band) {
            const int top = bottom - band;
            painter.fillRect(QRect(0, top, width, bottom - top),
                             QColor(current.red, current.green, current.blue));
            bottom = top;
            const int climbed = height - d;
            // Sets the colour for the next band up. With height 100 and red going from 0 to 200, d
            // = 50 gives 50 × 200 ÷ 100 + 0 = 100.
            current.red = int(rt::roundHalfEven(climbed * diffRed / height + start_.red));
            current.green = int(rt::roundHalfEven(climbed * diffGreen / height + start_.green));
            current.blue = int(rt::roundHalfEven(climbed * diffBlue / height + start_.blue));
        }
    }
    drawCaption(width, height);
    box_->Refresh();
}

QFont Vertical::PreparaFuente() const {
    const QFont boxFont = box_->widget()->font();
    QFont font(sys::mappedFontFamily(box_->FontName()));
    font.setPixelSize(std::max(mulDiv(int(std::lround(box_->FontSize())), ScreenDpi, 72), 1));
    font.setBold(boxFont.bold());
    font.setItalic(boxFont.italic());
    font.setUnderline(boxFont.underline());
    font.setStrikeOut(boxFont.strikeOut());
    return font;
}

void Vertical::drawCaption(int width, int height) {
    if (caption_.isEmpty()) return;
    QFont font = PreparaFuente();

    const bool centred = placement_ == CaptionPlacement::Centred;
    // The reference point is the top centre of the text as it runs upwards, or its top start at the lower
    // left.
    constexpr int LowerLeftRise = 16;
    const double x = centred ? std::floor(width / 2.0 - box_->FontSize()) : 0;
    const double y = centred ? std::floor((height - caption_.size()) / 2.0) : height - LowerLeftRise;
    // A centred caption longer than the room above and below that point is written smaller, so it shows
    // whole.
    const double largo = QFontMetricsF(font, &box_->canvas()).horizontalAdvance(caption_);
    // The caption extends largo / 2 to each side of y, so it fits while largo is at most 2y. With
    // y = 100, largo = 250 and 20 pixels, the size becomes 20 × 200 ÷ 250 = 16.
    if (centred && largo > 2 * y) font.setPixelSize(std::max(int(font.pixelSize() * 2 * y / largo), 1));
    QPainter painter(&box_->canvas());
    painter.setFont(font);
    painter.setPen(forms::colorFromOle(box_->ForeColor()));
    painter.translate(x, y);
    painter.rotate(-90);
    // Measured again because the font may have just been made smaller. After the rotation x runs
    // up the bar and y to the right, so a negative start begins the text below the reference
    // point.
    const QFontMetricsF metrics(font, &box_->canvas());
    const double start = centred ? -metrics.horizontalAdvance(caption_) / 2 : 0;
    painter.drawText(QPointF(start, metrics.ascent()), caption_);
}

} // namespace general
