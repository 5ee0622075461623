#pragma once

#include "platform/forms/control_spec.h"

class QWidget;

namespace forms {

class Control;

// A new control of the kind, a child of the container widget.
Control* createControl(Tipo tipo, QWidget* container);

} // namespace forms
