#pragma once

#include "contracts/modelo/model_spec.h"

namespace escrivo {

// The notice of a contract's extension: the worker, the company and the centre filled from the payroll
// records, the extension typed, kept per worker, situation and start date and printed on one sheet.
const mudral::ModelSpec& MPRORRO();

} // namespace escrivo
