#pragma once

#include "contracts/modelo/model_spec.h"

namespace medorn {

// Model 03: the permanent part-time employment contract, its layout mcon03.layout.
const mudral::ModelSpec& MCON03();

} // namespace medorn
