#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// Reads by index seek, once per payslip, the worker's fixed data, the situation, its contract type, its work
// centre and the company, into `datos`; sets the state's situation flags and currency (rounding units, rate
// table) and the situation's formula variables IRP, BON, HTP, PS, HC and ANT. A record that is not found
// leaves its values empty and the calculation goes on. Leaves TrabajadoresVar and Contratos on the
// payslip's situation and contract type.
void LeeDatosNomina(const store::Sesion& sesion, EstadoCalculo& estado, DatosNomina& datos);

// A date field as the payslip shows it: "dd/mm/yy", the empty text for Null.
QString FechaCorta(const rt::Variant& fecha);
// A date field as the calculation compares dates: "dd/mm/yyyy", so that it keeps its century; the empty
// text for Null.
QString FechaCompleta(const rt::Variant& fecha);

} // namespace rendak
