#pragma once

#include "listings/transferencias/seleccion_transferencia.h"

namespace relavo {

// Which payslips of a type: the normal ones, their arrears, or both.
enum class SubtipoNomina { Normal, Atrasos, Conjunta };

// The condition on the payroll kind (Campo0 of the history source `origen`), beginning with AND: "1 " a
// normal payroll and "3x" its arrears, or, with `paga`, "2 " an extra pay and "5x" its arrears.
QString CondicionTipoNomina(const QString& origen, bool paga, SubtipoNomina subtipo);

// The selection filter of the transfers (ConstruyeCondicion): the company database's name, when a company is
// typed, and the condition on the payroll kind of the two option pairs, the payment-method range and, for one
// month, the payslip month, closed by the ordering (payment method and tax number for one month; worker,
// situation, month and kind for arrears). The history is named CHistorico, the workers TrabajadoresFijo and
// TrabajadoresVar.
void ConstruyeCondicion(const SeleccionTransferencia& seleccion, EstadoTransferencia& estado);

} // namespace relavo
