#pragma once

#include <QString>

namespace forms {
class Control;
}

namespace fiscarn {

// Sets the tooltip of a tax window's button or lookup picture as the pointer passes over it: `texto`, or the
// fixed text of the control's name when `texto` is empty (ToolTipModelo; other names keep theirs). A
// `posicion` of 0 takes the control's top.
void AsignaToolTipModelo(const QString& texto, float& posicion, forms::Control& boton);

} // namespace fiscarn
