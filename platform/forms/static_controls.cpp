/*
 * Draws the controls that only show something: text, pictures, shapes and lines. Label and Image
 * let QLabel paint and turn its mouse events into control events through raiseMouse. Shape and
 * Line paint themselves with the pen that Bordered builds from its colour, style and width.
 * Setters check the styles used later as table indexes, so the painting code looks them up without
 * checks of its own.
 */
#include "platform/forms/static_controls.h"

#include "platform/forms/mouse.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace forms {
namespace {

void raiseMouse(Control& control, QMouseEvent* event, Evento evento) {
    EventArgs args = mouseArgs(*event);
    guarded([&] { control.fire(evento, args); });
}

QColor oleColor(qlonglong ole) {
    return colorFromOle(static_cast<std::uint32_t>(ole));
}

// The style is the index, so it must be 0 to 7, which SetFillStyle ensures; 4, for instance, gives
// BDiagPattern.
Qt::BrushStyle fillPattern(int style) {
    static constexpr Qt::BrushStyle kPatterns[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                   Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                                   Qt::CrossPattern, Qt::DiagCrossPattern};
    return kPatterns[style];
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent), Control(this) {}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
    // A value other than 1 or 2 aligns left, though Alignment still returns the number given.
    // AlignTop has to be repeated because setAlignment replaces the vertical part too.
    setAlignment((alignment == 1   ? Qt::AlignRight
                  : alignment == 2 ? Qt::AlignHCenter
                                   : Qt::AlignLeft) |
                 Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseDown);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseUp);
    // Qt sends the release to the widget that was pressed even when the pointer has left it; such
    // a release raises MouseUp but no Click.
    if (rect().contains(event->position().toPoint())) raiseMouse(*this, event, Evento::Click);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::DblClick);
}

Image::Image(QWidget* parent) : QLabel(parent), Control(this) {
    setAlignment(Qt::AlignCenter);
}

void Image::SetPicture(const QString& file) {
    picture_ = file;
    setPixmap(QPixmap(file));
}

// Also runs for the second press of a double click, since QWidget passes a double click on to
// mousePressEvent unless it is overridden.
void Image::mousePressEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseDown);
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseUp);
    if (rect().contains(event->position().toPoint())) raiseMouse(*this, event, Evento::Click);
}

Bordered::Bordered(QWidget* parent) : QWidget(parent), Control(this) {
    // Mouse events pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bordered::SetBorderColor(qlonglong ole) {
    borderColor_ = ole, update();
}
void Bordered::SetBorderStyle(int style) {
    if (style < 0 || style > 6) rt::raise(380);
    borderStyle_ = style, update();
}
void Bordered::SetBorderWidth(int width) {
    // A negative width counts as 0. The hook below is virtual because a line must resize itself as
    // well as repaint.
    borderWidth_ = std::max(0, width);
    borderWidthChanged();
}

// Call only when drawsBorder() holds: Qt draws a pen of width 0 one pixel wide, not as nothing.
// Flat caps and mitred joins keep line ends exact and corners sharp.
QPen Bordered::borderPen() const {
    static constexpr Qt::PenStyle kStyles[] = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    QPen pen(oleColor(borderColor_), borderWidth_, kStyles[borderStyle_]);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

Shape::Shape(QWidget* parent) : Bordered(parent) {}

void Shape::SetShapeKind(int kind) {
    if (kind < 0 || kind > 5) rt::raise(380);
    kind_ = kind, update();
}
void Shape::SetBackStyle(int style) {
    backStyle_ = style, update();
}
void Shape::SetBackColor(std::uint32_t ole) {
    QPalette p = palette();
    p.setColor(backgroundRole(), colorFromOle(ole));
    setPalette(p);
    update();
}
void Shape::SetFillColor(qlonglong ole) {
    fillColor_ = ole, update();
}
void Shape::SetFillStyle(int style) {
    if (style < 0 || style > 7) rt::raise(380);
    fillStyle_ = style, update();
}

void Shape::paintEvent(QPaintEvent*) {
    // The border runs inside the control: the outline's middle is half a border in from the edge.
    const double inset = BorderWidth() / 2.0;
    // With a border of 4 in a control of 100 by 60 pixels, inset is 2 and r becomes 96 by 56; a
    // square or circle then takes side 56 and starts at x = 22.
    QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == 1 || kind_ == 3 || kind_ == 5) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath outline;
    if (kind_ == 2 || kind_ == 3)
        outline.addEllipse(r);
    else if (kind_ == 4 || kind_ == 5) {
        const double radius = std::min(r.width(), r.height()) / 6;
        outline.addRoundedRect(r, radius, radius);
    } else
        outline.addRect(r);

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    if (backStyle_ == 1) painter.fillPath(outline, palette().color(backgroundRole()));
    // Painted over the back colour, which shows between the lines of a hatch.
    if (fillStyle_ != 1) painter.fillPath(outline, QBrush(oleColor(fillColor_), fillPattern(fillStyle_)));
    if (drawsBorder()) {
        painter.setPen(borderPen());
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
}

Line::Line(QWidget* parent) : Bordered(parent) {}

void Line::SetEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    // The margin on every side keeps a thick stroke from being clipped and gives a horizontal or
    // vertical line, whose box has no height or width, some room to be drawn in.
    const int pad = std::max(1, BorderWidth()) * kTwipsPerPixel;
    Move(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad,
         std::abs(y2 - y1) + 2 * pad);
    // Swapping a diagonal's direction, as from (0, 0)-(900, 300) to (0, 300)-(900, 0), leaves the
    // box unchanged, so the repaint must be asked for.
    update();
}

void Line::paintEvent(QPaintEvent*) {
    if (!drawsBorder()) return;
    QPainter painter(this);
    painter.setPen(borderPen());
    // The ends are kept in the container's coordinates, while the painter starts at the control's
    // own corner; subtracting the origin brings them together.
    const QPoint origin(twipsToPixels(Left()), twipsToPixels(Top()));
    painter.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)) - origin,
                     QPoint(twipsToPixels(x2_), twipsToPixels(y2_)) - origin);
}

} // namespace forms
