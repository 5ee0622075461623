#pragma once

#include "listings/transferencias/seleccion_transferencia.h"

namespace relavo {

// The selection filter of the transfers (ConstruyeCondicion): the company database's name, when a company is
// typed, and the condition on the payroll kind of the two option pairs, the payment-method range and, for one
// month, the payslip month, closed by the ordering (payment method and tax number for one month; worker,
// situation, month and kind for arrears). The history is named CHistorico, the workers TrabajadoresFijo and
// TrabajadoresVar.
void ConstruyeCondicion(const SeleccionTransferencia& seleccion, EstadoTransferencia& estado);

} // namespace relavo
