#pragma once

#include "contracts/modelo/model_spec.h"

#include <QString>
#include <vector>

namespace medorn {

// The models the library opens; a new model is its data and layout, added here.
const std::vector<const mudral::ModelSpec*>& modelosMedorn();
// The model of that exact name (case counts), or nullptr.
const mudral::ModelSpec* modeloMedorn(const QString& nombre);

} // namespace medorn
