#pragma once

#include "contracts/modelo/model_spec.h"

#include <vector>

namespace plazen {

// The models the library opens, in the order their names are compared.
const std::vector<const mudral::ModelSpec*>& modelosPlazen();

} // namespace plazen
