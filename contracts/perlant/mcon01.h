#pragma once

#include "contracts/modelo/model_spec.h"

namespace perlant {

// Model 01: the ordinary permanent contract, its layout mcon01.layout.
const mudral::ModelSpec& MCON01();

} // namespace perlant
