#pragma once

#include "payroll/calculo/estado_calculo.h"

namespace rendak {

// Puts an accrual line the engine computes itself on the payslip: column 1 the concept's number, 4 "A",
// and as its amounts (19, and 21 and 23 the same) the amount less what the normal payslip of the month
// already paid for it (column 20, filled in arrears runs), rounded, empty when below zero. The columns it
// does not set keep what concept gathering loaded for the concept.
void PonLineaDevengo(EstadoCalculo& estado, int concepto, double importe);

} // namespace rendak
