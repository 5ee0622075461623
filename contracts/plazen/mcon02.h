#pragma once

#include "contracts/modelo/model_spec.h"

namespace plazen {

// Model 02: the temporary contract of a disabled worker under Ley 55/1999, its layout mcon02.layout.
const mudral::ModelSpec& MCON02();

} // namespace plazen
