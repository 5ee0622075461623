#pragma once

#include "platform/forms/events.h"

class QMouseEvent;

namespace forms {

// MouseDown/MouseUp/MouseMove arguments: the button as the original numbered them (1 left, 2 right,
// 4 middle; on a move, the buttons held), the shift state and the position in twips.
EventArgs mouseArgs(const QMouseEvent& event, bool buttonsHeld = false);

} // namespace forms
