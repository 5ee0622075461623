#pragma once

#include "contracts/modelo/model_spec.h"

namespace medorn {

// The annex on complementary hours that goes with a part-time contract, its layout mconanexo.layout: one page
// of eighteen boxes and no clause lines; it holds no payroll data, so the worker only proposes his latest
// situation.
const mudral::ModelSpec& MCONANEXO();

} // namespace medorn
