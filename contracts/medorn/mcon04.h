#pragma once

#include "contracts/modelo/model_spec.h"

namespace medorn {

// Model 04: the fixed-term part-time employment contract, its layout mcon04.layout. Five marks for the kind
// of contract open its first page, so every box the payroll records fill stands five further on than in model
// 03.
const mudral::ModelSpec& MCON04();

} // namespace medorn
