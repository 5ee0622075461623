#pragma once

#include "contracts/modelo/model_spec.h"

namespace aprenz {

// Model 95: the contract of an unemployed worker in social exclusion whose hiring reduces the employer's
// contributions, its layout mcon95.layout.
const mudral::ModelSpec& MCON95();

} // namespace aprenz
