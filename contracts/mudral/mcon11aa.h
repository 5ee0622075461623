#pragma once

#include "contracts/modelo/model_spec.h"

namespace mudral {

// Model 11aa: the communication that the temporary contract of a disabled worker has been converted into a
// permanent one, its layout mcon11aa.layout.
const ModelSpec& MCON11aa();

} // namespace mudral
