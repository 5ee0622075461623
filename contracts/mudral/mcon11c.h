#pragma once

#include "contracts/modelo/model_spec.h"

namespace mudral {

// Model 11c: the communication that a temporary part-time contract has been converted into a permanent one
// for discontinuous work, its layout mcon11c.layout.
const ModelSpec& MCON11c();

} // namespace mudral
