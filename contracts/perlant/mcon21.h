#pragma once

#include "contracts/modelo/model_spec.h"

namespace perlant {

// Model 21: the permanent contract for the promotion of permanent hiring under Ley 63/97, without rebate,
// its layout mcon21.layout.
const mudral::ModelSpec& MCON21();

} // namespace perlant
