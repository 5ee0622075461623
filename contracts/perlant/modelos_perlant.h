#pragma once

#include "contracts/modelo/model_spec.h"

#include <vector>

namespace perlant {

// The models the library opens, in the order the entry compares their names; a new model is its data and
// layout, added here.
const std::vector<const mudral::ModelSpec*>& modelosPerlant();

} // namespace perlant
