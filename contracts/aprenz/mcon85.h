#pragma once

#include "contracts/modelo/model_spec.h"

namespace aprenz {

// Model 85: the training contract, its layout mcon85.layout.
const mudral::ModelSpec& MCON85();

} // namespace aprenz
