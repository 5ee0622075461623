#pragma once

#include "platform/forms/control.h"

#include <QLabel>
#include <QPen>

namespace forms {

// Label: Caption, Alignment (0 left, 1 right, 2 centre), WordWrap; BackStyle 0 is transparent.
class Label : public QLabel, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE SetBackStyle)
public:
    explicit Label(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool on) { setWordWrap(on); }
    int BackStyle() const { return autoFillBackground() ? 1 : 0; }
    void SetBackStyle(int style) { setAutoFillBackground(style != 0); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int alignment_ = 0;
};

// Image: a picture, centred in its place, that tells the mouse buttons apart in MouseDown/MouseUp, then
// raises Click.
class Image : public QLabel, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
public:
    explicit Image(QWidget* parent);

    QString Picture() const { return picture_; }
    void SetPicture(const QString& file);
    bool Stretch() const { return hasScaledContents(); }
    void SetStretch(bool on) { setScaledContents(on); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString picture_;
};

// What a shape and a line share: a border BorderWidth pixels wide (0 draws none) in BorderColor and
// BorderStyle (0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid; raises 380
// beyond). Neither takes the mouse.
class Bordered : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(qlonglong BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
public:
    explicit Bordered(QWidget* parent);

    qlonglong BorderColor() const { return borderColor_; }
    void SetBorderColor(qlonglong ole);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

protected:
    bool drawsBorder() const { return borderWidth_ > 0 && borderStyle_ != 0; }
    QPen borderPen() const;
    // After the width changed: repaints; a line also takes the room its new width needs.
    virtual void borderWidthChanged() { update(); }

private:
    qlonglong borderColor_ = 0;
    int borderStyle_ = 1;
    int borderWidth_ = 1;
};

// Shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square; squares and
// circles are centred in the control. Painted in this order: the inside in BackColor when BackStyle is
// 1 (opaque), then FillStyle in FillColor (0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines,
// 4 upward diagonals, 5 downward diagonals, 6 cross, 7 diagonal cross), then the border, inside the
// control.
class Shape : public Bordered {
    Q_OBJECT
    Q_PROPERTY(int Shape READ ShapeKind WRITE SetShapeKind)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE SetBackStyle)
    Q_PROPERTY(qlonglong FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE SetFillStyle)
public:
    explicit Shape(QWidget* parent);

    int ShapeKind() const { return kind_; }
    // Raises 380 outside 0..5.
    void SetShapeKind(int kind);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);
    // Only the inside of the shape takes the colour.
    void SetBackColor(std::uint32_t ole) override;
    qlonglong FillColor() const { return fillColor_; }
    void SetFillColor(qlonglong ole);
    // Raises 380 outside 0..7.
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int kind_ = 0;
    int backStyle_ = 0;
    qlonglong fillColor_ = 0;
    int fillStyle_ = 1;
};

// Line from (X1, Y1) to (X2, Y2), twips in its container, drawn as the border.
class Line : public Bordered {
    Q_OBJECT
    Q_PROPERTY(int X1 READ X1 WRITE SetX1)
    Q_PROPERTY(int Y1 READ Y1 WRITE SetY1)
    Q_PROPERTY(int X2 READ X2 WRITE SetX2)
    Q_PROPERTY(int Y2 READ Y2 WRITE SetY2)
public:
    explicit Line(QWidget* parent);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetX1(int v) { SetEnds(v, y1_, x2_, y2_); }
    void SetY1(int v) { SetEnds(x1_, v, x2_, y2_); }
    void SetX2(int v) { SetEnds(x1_, y1_, v, y2_); }
    void SetY2(int v) { SetEnds(x1_, y1_, x2_, v); }
    void SetEnds(int x1, int y1, int x2, int y2);

protected:
    void paintEvent(QPaintEvent* event) override;
    void borderWidthChanged() override { SetEnds(x1_, y1_, x2_, y2_); }

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

} // namespace forms
