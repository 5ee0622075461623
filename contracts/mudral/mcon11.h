#pragma once

#include "contracts/modelo/model_spec.h"

namespace mudral {

// Model 11: the communication that the parties have converted a temporary contract into a permanent one under
// Ley 55/1999, its layout mcon11.layout.
const ModelSpec& MCON11();

} // namespace mudral
