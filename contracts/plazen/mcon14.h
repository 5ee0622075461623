#pragma once

#include "contracts/modelo/model_spec.h"

namespace plazen {

// Model 14: the full-time contract of limited duration, printed for the contract codes 14, 15 and 16, its
// layout mcon14.layout.
const mudral::ModelSpec& MCON14();

} // namespace plazen
