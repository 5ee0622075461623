#pragma once

#include "contracts/modelo/model_spec.h"

#include <vector>

namespace escrivo {

// The documents the library opens, each the contract-model window with its data and layout.
const std::vector<const mudral::ModelSpec*>& modelosEscrivo();

} // namespace escrivo
