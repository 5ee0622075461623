#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <array>

namespace rendak {

// One tranche of the agreement's sick-leave complement: a percentage of the daily salary from a day of the
// sick leave on (day 1 the leave's first); a first day of 0 is no tranche.
struct TramoComplemento {
    double porcentaje = 0;
    double primerDia = 0;
};
using TramosComplemento = std::array<TramoComplemento, 10>;

// The illness and accident tranches of the worker's extra-pay row of the payroll month.
struct TablaComplemento {
    TramosComplemento enfermedad;
    TramosComplemento accidente;
};

// Values concept 184, the company's complement to the sick-leave benefit. For illness (rows "1" and "4")
// and then accident ("3" and "5"), the days of the month's sick-leave periods are valued at the tranches'
// percentages of a daily base: the kind's whole-month total (TotalesNomina 8 illness, 9 accident) over the
// month's natural days (CalendarioPeriodo row 1, column 2). Each tranche covers the days up to the first day
// of the next; the last tranche every later day. The benefit already valued for those rows (column 7 of
// every illness and accident row) is taken off; when what remains is below zero concept 184 is left as it
// is, otherwise it becomes an accrual of that amount less what the normal payslip already paid, with no
// price. The caller calls it when concept 184 is on the payslip.
void CalculaComplementoIT(EstadoCalculo& estado, const TablaComplemento& tabla);

// The same with the tranches of the worker's extra-pay row of the month (slot 417); without such a row
// every tranche is empty.
void CalculaComplementoIT(const store::Sesion& sesion, EstadoCalculo& estado);

} // namespace rendak
