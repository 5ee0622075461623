#pragma once

#include "contracts/modelo/model_spec.h"

namespace escrivo {

// The employer's application for the incentives for hiring a disabled worker: filled from the payroll records
// as the extension notice is, kept per worker, situation and start date and printed on two sheets.
const mudral::ModelSpec& MINCENTI();

} // namespace escrivo
