#pragma once

#include "contracts/modelo/model_spec.h"

#include <vector>

namespace aprenz {

// The models the library opens, in the order their names are compared.
const std::vector<const mudral::ModelSpec*>& modelosAprenz();

} // namespace aprenz
