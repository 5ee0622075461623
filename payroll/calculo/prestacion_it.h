#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

namespace rendak {

// Values the accident row `fila` (1 to 10) of the incident matrix: 75 % of the daily base for each of its
// days in the month, into columns 7 and 8. The daily base is the row's daily professional-contingency base
// (column 10) plus the daily average of the history amounts with keys 10 and 11 over the twelve months
// before the month of the row's start (column 6), kept in BaseDiariaClaves10y11; each step is rounded to
// the currency, the daily benefit before it is multiplied by the days.
void CalculaPrestacionIT(const store::Sesion& sesion, EstadoCalculo& estado, int fila);

} // namespace rendak
