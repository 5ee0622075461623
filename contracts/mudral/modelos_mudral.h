#pragma once

#include "contracts/modelo/model_spec.h"

#include <QString>
#include <vector>

namespace mudral {

// The models the library opens; a new model is its data and layout, added here.
const std::vector<const ModelSpec*>& modelosMudral();
// The model of that exact name (case counts), or nullptr.
const ModelSpec* modeloMudral(const QString& nombre);

} // namespace mudral
