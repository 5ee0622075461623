#pragma once

#include "contracts/modelo/model_spec.h"

namespace escrivo {

// The end-of-contract notice: the company tells the worker the day on which his temporary contract ends, one
// notice per worker and situation in MNOTFINCON; its layout mnotifin.layout.
const mudral::ModelSpec& MNOTIFIN();

} // namespace escrivo
