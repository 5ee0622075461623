#include "platform/forms/mouse.h"

#include "platform/forms/keys.h"
#include "platform/forms/units.h"

#include <QMouseEvent>

namespace forms {
namespace {
int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? vbLeftButton : 0) | (buttons & Qt::RightButton ? vbRightButton : 0) |
           (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}
} // namespace

EventArgs mouseArgs(const QMouseEvent& event, bool buttonsHeld) {
    EventArgs args;
    args.button = buttonsOf(buttonsHeld ? event.buttons() : Qt::MouseButtons(event.button()));
    args.shift = shiftStateOf(event.modifiers());
    args.x = pixelsToTwips(qRound(event.position().x()));
    args.y = pixelsToTwips(qRound(event.position().y()));
    return args;
}

} // namespace forms
