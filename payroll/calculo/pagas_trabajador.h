#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

namespace rendak {

// The worker's extra-pay, seniority and complement row of the payroll month (slot 417, MesCalculo,
// TrabajadorCalculo, SituacionCalculo): the table positioned on it, or nothing when the table is empty or
// has no such row.
dao::Recordset* BuscaPagasTrabajador(const store::Sesion& sesion, const EstadoCalculo& estado);

} // namespace rendak
