#pragma once

#include "platform/forms/control.h"

#include <QLabel>
#include <memory>

class QMovie;

namespace forms {

// Animated-picture control: shows a picture file, playing it when it is an animation (GIF frames). A
// picture is loaded first and played after; a file that is no picture leaves the one shown. Transparent
// lets the container show through; StretchMode 0 shows the picture at its own size, centred, any other value
// stretches it over the control. A left click raises Click.
class AnimatedPicture : public QLabel, public Control {
    Q_OBJECT
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(int StretchMode READ StretchMode WRITE SetStretchMode)
public:
    explicit AnimatedPicture(QWidget* parent);
    ~AnimatedPicture() override;

    // True when the file was loaded; it shows still (its first frame) until Play.
    bool LoadFile(const QString& file);
    void Play();
    QString FileName() const { return file_; }
    // Whether the picture plays (an animation started by Play).
    bool Playing() const;

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    int StretchMode() const { return stretchMode_; }
    void SetStretchMode(int mode);
    void SetBackColor(std::uint32_t ole) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyBackground();

    std::unique_ptr<QMovie> movie_;
    QString file_;
    bool transparent_ = false;
    int stretchMode_ = 0;
    std::uint32_t backColor_ = 0xFFFFFF;
};

} // namespace forms
