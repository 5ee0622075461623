#include "platform/forms/static_controls.h"

#include "platform/forms/mouse.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace forms {
namespace {

void raiseMouse(Control& control, QMouseEvent* event, Evento evento) {
    EventArgs args = mouseArgs(*event);
    guarded([&] { control.fire(evento, args); });
}

QPen penOf(qlonglong ole, int width) {
    return QPen(colorFromOle(static_cast<std::uint32_t>(ole)), std::max(1, width));
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent), Control(this) {}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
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
    if (rect().contains(event->position().toPoint())) raiseMouse(*this, event, Evento::Click);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::DblClick);
}

Image::Image(QWidget* parent) : QLabel(parent), Control(this) {}

void Image::SetPicture(const QString& file) {
    picture_ = file;
    setPixmap(QPixmap(file));
}

void Image::mousePressEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseDown);
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseUp);
    if (rect().contains(event->position().toPoint())) raiseMouse(*this, event, Evento::Click);
}

Shape::Shape(QWidget* parent) : QWidget(parent), Control(this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetShapeKind(int kind) {
    kind_ = kind, update();
}
void Shape::SetBorderColor(qlonglong ole) {
    borderColor_ = ole, update();
}
void Shape::SetBorderWidth(int width) {
    borderWidth_ = width, update();
}
void Shape::SetFillColor(qlonglong ole) {
    fillColor_ = ole, update();
}
void Shape::SetFillStyle(int style) {
    fillStyle_ = style, update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = std::max(1, borderWidth_) / 2;
    QRect r = rect().adjusted(inset, inset, -inset - 1, -inset - 1);
    if (kind_ == 1 || kind_ == 3) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    painter.setPen(penOf(borderColor_, borderWidth_));
    painter.setBrush(fillStyle_ == 0 ? QBrush(colorFromOle(static_cast<std::uint32_t>(fillColor_)))
                                     : Qt::NoBrush);
    if (kind_ == 2 || kind_ == 3)
        painter.drawEllipse(r);
    else if (kind_ == 4)
        painter.drawRoundedRect(r, 6, 6);
    else
        painter.drawRect(r);
}

Line::Line(QWidget* parent) : QWidget(parent), Control(this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::SetEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    const int pad = std::max(1, borderWidth_) * kTwipsPerPixel;
    Move(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad,
         std::abs(y2 - y1) + 2 * pad);
    update();
}

void Line::SetBorderColor(qlonglong ole) {
    borderColor_ = ole, update();
}
void Line::SetBorderWidth(int width) {
    borderWidth_ = width;
    SetEnds(x1_, y1_, x2_, y2_);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(penOf(borderColor_, borderWidth_));
    const QPoint origin(twipsToPixels(Left()), twipsToPixels(Top()));
    painter.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)) - origin,
                     QPoint(twipsToPixels(x2_), twipsToPixels(y2_)) - origin);
}

} // namespace forms
