/*
 * A QMovie supplies the frames and the label shows them. LoadFile puts in a movie halted on its
 * first frame, and Play sets it running. The colour and transparency setters both end in
 * applyBackground, and mouse events are passed on as control events inside guarded.
 */
#include "platform/forms/animated_picture.h"

#include "platform/forms/mouse.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QMouseEvent>
#include <QMovie>

namespace forms {
namespace {

void raiseMouse(Control& control, QMouseEvent* event, Evento evento) {
    EventArgs args = mouseArgs(*event);
    guarded([&] { control.fire(evento, args); });
}

} // namespace

AnimatedPicture::AnimatedPicture(QWidget* parent) : QLabel(parent), Control(this) {
    setAlignment(Qt::AlignCenter);
    applyBackground();
}

AnimatedPicture::~AnimatedPicture() = default;

bool AnimatedPicture::LoadFile(const QString& file) {
    auto movie = std::make_unique<QMovie>(file);
    if (!movie->isValid() || !movie->jumpToFrame(0)) return false;
    // The label lets go of the old movie before the assignment below destroys it.
    setMovie(nullptr);
    movie_ = std::move(movie);
    file_ = file;
    setMovie(movie_.get());
    return true;
}

void AnimatedPicture::Play() {
    // QMovie answers 0 when the format cannot tell its frame count, so only a certain still, 1, is
    // not started.
    if (movie_ && movie_->frameCount() != 1) movie_->start();
}

bool AnimatedPicture::Playing() const {
    return movie_ && movie_->state() == QMovie::Running;
}

void AnimatedPicture::SetTransparent(bool on) {
    transparent_ = on;
    applyBackground();
}

void AnimatedPicture::SetStretchMode(int mode) {
    stretchMode_ = mode;
    setScaledContents(mode != 0);
}

void AnimatedPicture::SetBackColor(std::uint32_t ole) {
    backColor_ = ole;
    applyBackground();
}

void AnimatedPicture::applyBackground() {
    // A colour set meanwhile waits in backColor_ until transparency goes off.
    if (transparent_) {
        setAutoFillBackground(false);
        return;
    }
    Control::SetBackColor(backColor_);
}

void AnimatedPicture::mousePressEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseDown);
}

void AnimatedPicture::mouseReleaseEvent(QMouseEvent* event) {
    raiseMouse(*this, event, Evento::MouseUp);
    // A press dragged off the control ends in MouseUp without Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        raiseMouse(*this, event, Evento::Click);
}

} // namespace forms
