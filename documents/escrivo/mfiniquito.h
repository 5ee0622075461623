#pragma once

#include "contracts/modelo/model_spec.h"

namespace escrivo {

// The settlement receipt a leaving worker signs: the amount of his settlement in words, the reason for
// leaving, the place and date; one receipt per worker and situation in MFINIQUITO; its layout
// mfiniquito.layout.
const mudral::ModelSpec& MFINIQUITO();

} // namespace escrivo
