#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"

namespace rendak {

// The contribution bases of the month's sick-leave periods, from each row's daily bases: the common base
// over its days and the professional base over the daily base of the row plus the daily average that the
// last accident benefit left (BaseDiariaClaves10y11). Monthly tariff groups (7 and below) count the days of
// a whole month on thirty, sharing out the contribution days that fall in incidents; the bases are rounded
// to the currency's units unless a full month follows a full reference month. Each row keeps its
// professional base (column 11) and days (column 12) for the contribution-document lines; the periods'
// professional bases of a month stay within the upper limit together and none is below 0. Maternity
// periods (kind "2") are summed apart as well, each sum within its limit. Without a rate row there are no
// limits. An arrears payslip contributes on its differences only: its periods count the part of the daily
// bases that arrears bring (columns 16 and 17, BaseDiariaClaves10y11Atrasos), as the month's normal payslip
// has contributed on the rest.
void CalculaBasesPeriodosIT(EstadoCalculo& estado, const DatosNomina& datos, const PeriodoNomina& periodo,
                            const DevengosNomina& devengos, BasesITNomina& bases);

} // namespace rendak
