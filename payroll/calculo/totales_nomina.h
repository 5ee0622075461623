#pragma once

#include "payroll/calculo/estado_calculo.h"

namespace rendak {

// Sums the payslip's lines into TotalesNomina (cleared first): element k (1 to 11) the lines marked "X" in
// column k + 4 ("CC" "HE" "HNE" "DE" "FGS" "FP" "HA" "ENF" "ACC" "PAG" "VAC"), element 12 every line. A
// line counts when its amount for the payslip's days (column 19) is not empty: the illness and accident
// marks add its natural-days whole-month amount (column 23), the extra-pay and vacation marks its 30-day
// whole-month amount (column 21), the others column 19. Accruals ("A") of rows 1 to 200 add, deductions
// ("D") of rows 1 to 150 subtract; every other line enters no total. Each running total is rounded to the
// currency after every step. The same routine serves SumaBasesConceptos, whose BasesNomina are these totals.
void CalculaTotalesNomina(EstadoCalculo& estado);

} // namespace rendak
