#include "platform/forms/picture_box.h"

#include "platform/forms/mouse.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"
#include "platform/system/font_map.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace forms {
namespace {

// Screen pixels per inch: twips are 1/1440 inch and 15 make a pixel.
constexpr double kDpi = 1440.0 / kTwipsPerPixel;
constexpr int kDotsPerMeter = static_cast<int>(kDpi / 0.0254 + 0.5);

double twipsPerUnit(int mode) {
    switch (mode) {
    case PictureBox::vbTwips:
        return 1;
    case PictureBox::vbPoints:
        return 20;
    case PictureBox::vbPixels:
        return kTwipsPerPixel;
    case PictureBox::vbInches:
        return 1440;
    case PictureBox::vbMillimeters:
        return 1440 / 25.4;
    case PictureBox::vbCentimeters:
        return 1440 / 2.54;
    default:
        return 0;
    }
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), Control(this) {
    // Every paint covers the whole box, with its drawing or its background colour, both opaque: what lies
    // beneath it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PictureBox::canvas() {
    fitCanvas();
    return canvas_;
}

// A box of a window not shown yet has its resize pending; the drawing takes the box's size at once.
// It only grows, so nothing drawn is lost when the box shrinks and grows again.
void PictureBox::fitCanvas() {
    const QSize wanted = size().expandedTo(canvas_.size());
    if (wanted == canvas_.size()) return;
    QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
    grown.setDotsPerMeterX(kDotsPerMeter);
    grown.setDotsPerMeterY(kDotsPerMeter);
    grown.fill(palette().color(backgroundRole()));
    QPainter painter(&grown);
    painter.drawImage(0, 0, canvas_);
    painter.end();
    canvas_ = grown;
}

void PictureBox::Cls() {
    canvas().fill(palette().color(backgroundRole()));
    if (!picture_.isEmpty()) {
        QPainter painter(&canvas_);
        painter.drawImage(0, 0, QImage(picture_));
    }
    currentX_ = currentY_ = 0;
    update();
}

void PictureBox::SetPicture(const QString& file) {
    picture_ = file;
    QPainter painter(&canvas());
    painter.drawImage(0, 0, QImage(file));
    painter.end();
    update();
}

QFont PictureBox::drawingFont() const {
    // Sized in pixels of the twips grid, whatever the screen's own resolution.
    const QFont shown = font();
    return sys::mappedFont(FontName(), FontSize(), shown.bold(), shown.italic(), shown.underline());
}

double PictureBox::TextWidth(const QString& text) {
    return QFontMetricsF(drawingFont(), &canvas()).horizontalAdvance(text) / pixelsPerUnit();
}

double PictureBox::TextHeight(const QString& text) {
    // A line of the font's height for each line of the text.
    const int lines = 1 + static_cast<int>(text.count(u'\n'));
    return lines * QFontMetricsF(drawingFont(), &canvas()).height() / pixelsPerUnit();
}

void PictureBox::Print(const QString& text, bool newLine) {
    const QFont f = drawingFont();
    const QFontMetricsF metrics(f, &canvas());
    {
        QPainter painter(&canvas_);
        painter.setFont(f);
        painter.setPen(colorFromOle(ForeColor()));
        painter.drawText(QPointF(currentX_, currentY_ + metrics.ascent()), text);
    }
    if (newLine) {
        currentX_ = 0;
        currentY_ += metrics.height();
    } else {
        currentX_ += metrics.horizontalAdvance(text);
    }
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QString& box) {
    drawLine(x1, y1, x2, y2, ForeColor(), box);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::uint32_t color, const QString& box) {
    drawLine(x1, y1, x2, y2, color, box);
}

void PictureBox::drawLine(double x1, double y1, double x2, double y2, std::uint32_t color,
                          const QString& box) {
    const QString kind = box.toUpper();
    if (!kind.isEmpty() && kind != u"B" && kind != u"BF") rt::raise(5);
    const double k = pixelsPerUnit();
    const QPointF from(x1 * k, y1 * k);
    const QPointF to(x2 * k, y2 * k);
    const QColor ink = colorFromOle(color);
    {
        QPainter painter(&canvas());
        QPen pen(ink, drawWidth_);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        if (kind.isEmpty()) {
            painter.drawLine(from, to);
        } else {
            // The corners are both inside the rectangle.
            const QRectF r = QRectF(from, to).normalized().adjusted(0, 0, 1, 1);
            if (kind == u"BF")
                painter.fillRect(r, ink);
            else {
                if (fillStyle_ == 0)
                    painter.fillRect(r, colorFromOle(static_cast<std::uint32_t>(fillColor_)));
                painter.drawRect(r.adjusted(0, 0, -1, -1));
            }
        }
    }
    currentX_ = to.x();
    currentY_ = to.y();
    update();
}

void PictureBox::PSet(double x, double y) {
    drawPoint(x, y, ForeColor());
}

void PictureBox::PSet(double x, double y, std::uint32_t color) {
    drawPoint(x, y, color);
}

void PictureBox::drawPoint(double x, double y, std::uint32_t color) {
    const double k = pixelsPerUnit();
    currentX_ = x * k;
    currentY_ = y * k;
    // A point DrawWidth pixels across, centred on the position.
    const int half = (drawWidth_ - 1) / 2;
    {
        QPainter painter(&canvas());
        painter.fillRect(QRect(static_cast<int>(std::floor(currentX_)) - half,
                               static_cast<int>(std::floor(currentY_)) - half, drawWidth_, drawWidth_),
                         colorFromOle(color));
    }
    update();
}

void PictureBox::SetScaleMode(int mode) {
    if (twipsPerUnit(mode) == 0) rt::raise(380);
    scaleMode_ = mode;
}

double PictureBox::pixelsPerUnit() const {
    return twipsPerUnit(scaleMode_) / kTwipsPerPixel;
}

double PictureBox::ScaleWidth() const {
    return width() / pixelsPerUnit();
}
double PictureBox::ScaleHeight() const {
    return height() / pixelsPerUnit();
}
double PictureBox::CurrentX() const {
    return currentX_ / pixelsPerUnit();
}
void PictureBox::SetCurrentX(double x) {
    currentX_ = x * pixelsPerUnit();
}
double PictureBox::CurrentY() const {
    return currentY_ / pixelsPerUnit();
}
void PictureBox::SetCurrentY(double y) {
    currentY_ = y * pixelsPerUnit();
}

void PictureBox::SetDrawWidth(int pixels) {
    if (pixels < 1) rt::raise(380);
    drawWidth_ = pixels;
}

QWidget* PictureBox::childArea(int) {
    return this;
}

// A box nothing was drawn on has no canvas: its background is painted instead of a canvas of that colour,
// which a window-sized box would make and fill on every start.
void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_.isNull())
        painter.fillRect(event->rect(), palette().color(backgroundRole()));
    else
        painter.drawImage(0, 0, canvas_);
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::SetBorderStyle(int style) {
    if (style < 0 || style > 1) rt::raise(380);
    borderStyle_ = style;
    update();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!canvas_.isNull()) fitCanvas();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    EventArgs args = mouseArgs(*event);
    guarded([&] { fire(Evento::MouseDown, args); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    EventArgs args = mouseArgs(*event);
    guarded([&] {
        fire(Evento::MouseUp, args);
        fire(Evento::Click, args);
    });
}

} // namespace forms
