#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// The accrual side of the payslip once its concept lines are in: the totals of the lines, the prorated
// extra pays (not in extra-pay runs), the extra pay that falls due or the settlement of a leaver, the
// vacation pay, the limits of the contribution bases for the contribution days, and the sick-leave rows:
// their daily bases, their benefit as lines 180 (illness) and 181 (accident) when the worker is entitled to
// it, and the agreement's complement 184. The totals are summed again at the end.
void CalculaDevengos(const store::Sesion& sesion, EstadoCalculo& estado, const DatosNomina& datos,
                     const PeriodoNomina& periodo, DevengosNomina& devengos);

// Whether a run kind is an extra-pay run ("2", "5").
bool EsPagaExtra(const EstadoCalculo& estado);
// Whether a run kind is an arrears run ("3", "5").
bool EsAtrasos(const EstadoCalculo& estado);

// Whether an incident row's kind is a sick leave: not empty and 5 or below.
bool EsFilaIT(const Celda& tipo);

} // namespace rendak
