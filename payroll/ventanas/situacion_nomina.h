#pragma once

#include "payroll/ventanas/pantalla_nomina.h"
#include "platform/runtime/variant.h"
#include "store/session/sesion.h"

namespace rendak {

// The situation code of the worker's latest situation (by its start date); empty when the worker has none.
QString UltimaSituacion(const store::Sesion& sesion, const QString& trabajador);

// A new payslip for the key on the screen (month, worker and situation boxes), from the worker's situation:
// the company and worker blocks, the settlement period with its days, the withholding percentages, the
// unemployment rate, the worker's contribution percentages and the date of the payslip (today). Nothing is
// filled but the message when the worker has no such situation. Reads the company's, the company-year's and
// the year's databases of the active company. A failing step raises, and the boxes filled before it keep
// their values.
void CargaSituacion(const store::Sesion& sesion, PantallaNomina& pantalla, rt::Date hoy);

// The worker's unemployment percentage for the class of the situation's contract type, plus the wage
// guarantee fund's worker rate: a number with two decimals when it has a fraction, the empty text for 0.
// Missing data is told on the screen and gives the empty text; a class that is not a number raises 13.
QString Obtener_Desempleo(const store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                          PantallaNomina& pantalla);

} // namespace rendak
