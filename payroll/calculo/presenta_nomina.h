#pragma once

#include "payroll/calculo/dialogo_calculo.h"
#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// Hands the calculated payslip to the window that started the run: in a print run it is written into the
// payslip window's boxes and printed once per copy asked for (nothing when the net pay is not above 0);
// otherwise the viewer's boxes and grid receive it, one grid row per line with an amount among concepts 1
// to 200 (at most the grid's 199 rows), then the worker's social security, the withholding and the
// withholding in kind as rows of their own when above 0.
void PresentaNomina(const store::Sesion& sesion, const EstadoCalculo& estado, const ValoresNomina& valores,
                    DialogoCalculo& dialogo);

} // namespace rendak
