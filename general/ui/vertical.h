#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

namespace forms {
class PictureBox;
}

namespace general {

// The caption bar at the left of the windows: a tall picture box filled from the bottom up with a colour
// gradient in bands, the window's title written upwards across it in the box's font and fore colour.
class Vertical {
public:
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    // The box to paint on; it must outlive the painter's use of it.
    void SetDrawingObject(forms::PictureBox& box) { box_ = &box; }

    // Colours as &H00BBGGRR or system colours (top bit set). Letting a new value repaints at once when a
    // box is set; letting the value already held does nothing.
    std::int32_t StartColor() const { return startColor_; }
    void SetStartColor(std::int32_t color);
    std::int32_t EndColor() const { return endColor_; }
    void SetEndColor(std::int32_t color);

    // Where the caption goes: centred on the bar (the caption bar's), or running up from 16 pixels above the
    // lower left corner (the advertising component's link bar).
    enum class CaptionPlacement { Centred, LowerLeft };
    void SetCaptionPlacement(CaptionPlacement placement) { placement_ = placement; }

    // Paints the whole bar and the caption, then refreshes the box. A box less than a pixel high gets
    // nothing visible and no caption; nothing is reported.
    void Draw();

private:
    struct Rgb {
        int red = 0;
        int green = 0;
        int blue = 0;
    };
    static Rgb components(std::int32_t color);
    // The caption's font: the box's, its size in points turned into pixels.
    QFont PreparaFuente() const;
    void drawCaption(int width, int height);

    QString caption_;
    forms::PictureBox* box_ = nullptr;
    std::int32_t startColor_ = 0;
    std::int32_t endColor_ = 0;
    Rgb start_;
    Rgb end_;
    CaptionPlacement placement_ = CaptionPlacement::Centred;
};

} // namespace general
