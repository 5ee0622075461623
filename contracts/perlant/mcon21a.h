#pragma once

#include "contracts/modelo/model_spec.h"

namespace perlant {

// Model 21a: the permanent contract by which a self-employed person hires a first worker under Ley 55/99,
// its layout mcon21a.layout.
const mudral::ModelSpec& MCON21a();

} // namespace perlant
