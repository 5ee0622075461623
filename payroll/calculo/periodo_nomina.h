#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// The payslip's period: the month narrowed to the situation's start and end, with its texts, and whether
// the worker leaves by the month's end.
void FijaPeriodoNomina(const EstadoCalculo& estado, const DatosNomina& datos, PeriodoNomina& periodo);

// Counts the period and the whole month on the worker's and the centre's calendars, loads the incidents of
// the period and takes their days off the period's counts, sets the day variables of the formulas (N L LV
// LS FIN D DIT DVA) and the contribution days: 30 for a full-time monthly worker (tariff group 7 or below)
// over the whole month, else the period's natural days; less the strike days, once.
void CuentaDiasNomina(const store::Sesion& sesion, EstadoCalculo& estado, const DatosNomina& datos,
                      PeriodoNomina& periodo);

// A day count as the history and the printed payslip write it: digits without blanks, a point before any
// fraction.
QString TextoDias(double dias);

} // namespace rendak
