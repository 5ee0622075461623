#pragma once

#include "platform/forms/control.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace forms {

// Picture box: a painting surface that holds other controls. What is drawn on it is kept whatever
// AutoRedraw says, so drawing from a window's load step, before the window shows, stays. Positions
// are in the box's ScaleMode (twips unless set otherwise), from its top-left corner; colours are
// &H00BBGGRR. Code that paints on its own draws into canvas(), then calls Refresh().
class PictureBox : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE SetAutoRedraw)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE SetScaleMode)
    Q_PROPERTY(double ScaleWidth READ ScaleWidth)
    Q_PROPERTY(double ScaleHeight READ ScaleHeight)
    Q_PROPERTY(double CurrentX READ CurrentX WRITE SetCurrentX)
    Q_PROPERTY(double CurrentY READ CurrentY WRITE SetCurrentY)
    Q_PROPERTY(qlonglong FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE SetFillStyle)
    Q_PROPERTY(int DrawWidth READ DrawWidth WRITE SetDrawWidth)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
public:
    // Scale modes: 1 twips, 2 points, 3 pixels, 5 inches, 6 millimetres, 7 centimetres.
    enum Scale : int {
        vbTwips = 1,
        vbPoints = 2,
        vbPixels = 3,
        vbInches = 5,
        vbMillimeters = 6,
        vbCentimeters = 7
    };

    explicit PictureBox(QWidget* parent);

    // The kept drawing, as large as the box already when the box has not been shown yet.
    QImage& canvas();
    void Refresh() { update(); }

    // Clears the drawing to BackColor, leaving the Picture, and puts CurrentX and CurrentY at 0.
    void Cls();
    // Writes the text in the box's font and ForeColor with its top-left corner at CurrentX, CurrentY.
    // Then CurrentX goes back to 0 on the next line; with `newLine` false (the original's trailing ";")
    // CurrentX moves past the text instead.
    void Print(const QString& text, bool newLine = true);
    // A line from (x1, y1) to (x2, y2) in ForeColor, or in the colour given, DrawWidth pixels wide.
    // `box` "B" draws the rectangle with those corners instead, filled as FillStyle and FillColor say;
    // "BF" fills it with the line's colour. CurrentX, CurrentY end at (x2, y2). Raises 5 for any other
    // `box`.
    void Line(double x1, double y1, double x2, double y2, const QString& box = {});
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color, const QString& box = {});
    // One point in ForeColor or in the colour given, DrawWidth pixels across; CurrentX, CurrentY move there.
    void PSet(double x, double y);
    void PSet(double x, double y, std::uint32_t color);
    double TextWidth(const QString& text);
    double TextHeight(const QString& text);

    QString Picture() const { return picture_; }
    void SetPicture(const QString& file);
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on) { autoRedraw_ = on; }
    int ScaleMode() const { return scaleMode_; }
    // Raises 380 for a mode other than those above.
    void SetScaleMode(int mode);
    double ScaleWidth() const;
    double ScaleHeight() const;
    double CurrentX() const;
    void SetCurrentX(double x);
    double CurrentY() const;
    void SetCurrentY(double y);
    qlonglong FillColor() const { return fillColor_; }
    void SetFillColor(qlonglong ole) { fillColor_ = ole; }
    // 0 solid, 1 transparent.
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style) { fillStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels);
    // 0 none (the default here), 1 fixed single: a line round the box over its drawing. Raises 380 beyond.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);

    QWidget* childArea(int page) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitCanvas();
    double pixelsPerUnit() const;
    QFont drawingFont() const;
    void drawLine(double x1, double y1, double x2, double y2, std::uint32_t color, const QString& box);
    void drawPoint(double x, double y, std::uint32_t color);

    QImage canvas_;
    QString picture_;
    bool autoRedraw_ = false;
    int scaleMode_ = vbTwips;
    double currentX_ = 0; // pixels
    double currentY_ = 0;
    qlonglong fillColor_ = 0;
    int fillStyle_ = 1;
    int drawWidth_ = 1;
    int borderStyle_ = 0;
};

} // namespace forms
