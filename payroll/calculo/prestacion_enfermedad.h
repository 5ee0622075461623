#pragma once

#include "payroll/calculo/estado_calculo.h"

namespace rendak {

// Values the illness row `fila` (1 to 10) of the incident matrix: its days in the month (column 3) that
// fall after the three waiting days, days 4 to 20 of the sick leave at 60 % and later days at 75 % of the
// daily common base (column 9), into column 7; the same counted from day 16 on into column 8, with the days
// so valued in column 14 (0 when column 8 is empty). A relapse counts its sick-leave days on from the
// earlier period's days (column 15).
void CalculaPrestacionEnfermedad(EstadoCalculo& estado, int fila);

} // namespace rendak
