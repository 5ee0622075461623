#pragma once

#include "contracts/modelo/model_spec.h"

namespace mudral {

// Model 11b: the communication that a temporary contract has been converted into a permanent one without a
// rebate of contributions, its layout mcon11b.layout.
const ModelSpec& MCON11b();

} // namespace mudral
