#pragma once

#include "contracts/modelo/model_spec.h"

namespace altavo {

// The TA.2 window on the contract-model frame: its name, layout, table and scrolling; the window's own
// handlers are VentanaTa2's.
const mudral::ModelSpec& MTA2();

} // namespace altavo
