#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"

namespace rendak {

// The month's two contribution bases and the total accrued. The common base is the lines marked "CC" plus
// the prorated extra pays plus the sick-leave periods' common bases; the professional base adds the
// overtime lines ("HE", "HNE") and takes the periods' professional bases. A base at or beyond a limit
// becomes the limit; otherwise it is rounded to the currency's units, through the daily amount for
// full-time monthly workers (tariff group 7 or below), as a whole for the others, and bounded again.
// Arrears have no lower limit; without a rate row there are no limits. The worker's own bases leave out
// the maternity parts and are never below 0.
void CalculaBasesCotizacion(const EstadoCalculo& estado, const DatosNomina& datos,
                            const PeriodoNomina& periodo, const DevengosNomina& devengos,
                            const BasesITNomina& basesIT, BasesNomina& bases);

} // namespace rendak
