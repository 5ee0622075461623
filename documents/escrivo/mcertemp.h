#pragma once

#include "contracts/modelo/model_spec.h"

namespace escrivo {

// The company certificate for the unemployment benefit: the worker's, company's and work centre's data
// proposed for a worker and situation, and the contribution days and bases of the months before his leaving;
// made to be printed, on the official form or on blank sheets, and kept nowhere. Its layout mcertemp.layout.
const mudral::ModelSpec& MCERTEMP();

} // namespace escrivo
