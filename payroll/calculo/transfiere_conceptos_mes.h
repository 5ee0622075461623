#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

namespace rendak {

// Carries the worker's agreement over into a payroll month that has no concept lines for the worker and
// situation: the concept lines and the extra-pay row of the month before (December of the year before for
// January, from that year's database) are copied into the month, in one transaction. Only the one month
// before is looked at. False when the month has no lines and there are none to copy, or the year before has
// no database; true when the month had lines, received them now, or the table to copy from holds no line
// at all. Extra-pay rows are copied only into a table that already holds rows and has none for the month.
// The shared slots are not switched to another year: the databases are opened on handles of the state's
// own, kept open for the payslips after.
bool TransfiereConceptosMes(const store::Sesion& sesion, const EstadoCalculo& estado);

} // namespace rendak
