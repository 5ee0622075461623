#pragma once

#include "contracts/modelo/model_spec.h"

namespace perlant {

// Model 21b: the full-time permanent contract under Ley 55/99, its layout mcon21b.layout.
const mudral::ModelSpec& MCON21b();

} // namespace perlant
