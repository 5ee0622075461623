#pragma once

#include "payroll/calculo/estado_calculo.h"

#include <QString>

namespace rendak {

// The vacation pay of the month: the days inside the month (column 3) of the vacation rows (type 11) of
// the incident matrix, each worth a thirtieth of the vacation total (TotalesNomina 11), as an amount text.
QString CalculaImporteVacaciones(const EstadoCalculo& estado);

// When the incident matrix holds a vacation row, writes concept 185 as an accrual whose price (column 17)
// is the vacation pay and whose amounts (19, 21, 23) are that pay less what the normal payslip of the
// month already paid (column 20), empty when below zero. The other columns stay as concept gathering left
// them. Normal and arrears payslips only: the caller does not call it in extra-pay runs.
void CalculaVacaciones(EstadoCalculo& estado);

} // namespace rendak
