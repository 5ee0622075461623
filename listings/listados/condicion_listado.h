#pragma once

#include "listings/listados/seleccion_listado.h"

namespace relavo {

// SeleccionHistoricoTC: the conditions and order of the listings of contribution lines (bases, sick leave)
// over the saved query CHistoricoTC; SeleccionHistorico those of the payslip listings (income tax, costs)
// over CHistorico. Each sets the company database's name (when a company is given), the condition tail
// with its values bound: the payroll kind, the centres, the sections (none for the whole range "001" to
// "999", so that situations without a section are listed), the months and the workers, closed by the
// ORDER BY of the groups (outer group, inner group, then worker, month and kind, or month, worker and kind);
// and the positions that group the rows.
void SeleccionHistoricoTC(const SeleccionListado& seleccion, EstadoListado& estado);
void SeleccionHistorico(const SeleccionListado& seleccion, EstadoListado& estado);

// SeleccionFinContrato: the conditions of the end-of-contract listing over TrabajadoresVar: the centres, the
// sections as above, and the leaving date within the month "mm/yy", whose first and last day it sets;
// ordered by centre and section (or section and centre), then worker and situation. A month and year that
// make no date raise 13.
void SeleccionFinContrato(const SeleccionListado& seleccion, EstadoListado& estado);

} // namespace relavo
