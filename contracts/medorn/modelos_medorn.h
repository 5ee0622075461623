#pragma once

#include "contracts/modelo/model_spec.h"

#include <vector>

namespace medorn {

// The models the library opens; a new model is its data and layout, added here.
const std::vector<const mudral::ModelSpec*>& modelosMedorn();

} // namespace medorn
