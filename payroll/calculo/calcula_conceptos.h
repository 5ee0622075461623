#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>

namespace rendak {

// The variable incident of a concept in the payroll month: its amount and units, both empty when there is
// none.
struct IncidenciaVariable {
    QString Importe;
    QString Unidades;
};

// The variable incident of MesCalculo, TrabajadorCalculo, SituacionCalculo and the concept number text, from
// a table-type recordset of the variable incidents on its index of month, worker, situation and concept.
IncidenciaVariable LeeIncidenciaVariable(dao::Recordset& incidencias, const EstadoCalculo& estado,
                                         const QString& concepto);

// Loads the worker's concept lines of the month into MatrizConceptos (cleared first; one row per concept
// number, a later line overwriting an earlier one) and values them by kind against CalendarioPeriodo: "FI" a
// fixed amount, "TM" a monthly amount for the worker's days, "N" "L" "LV" "LS" "FIN" "D" a price per day of
// that kind, "VAR" the month's variable incident, any other kind the company formula numbered by its last
// two characters. Lines marked "PRO" take the salary percentage first.
//
// In an arrears run with a reference agreement (MesConvenioRef and AnioConvenioRef), the lines are those of
// the reference month in the reference year's database, and what the normal payslip of the month already
// paid (its concept history, converted to the company's currency) is taken off every kind but formulas;
// nothing goes below zero. What was paid and the variable incidents are those of the payslip's own month,
// so they are read from the payslip's own year's database, never the reference year's.
void CalculaConceptos(const store::Sesion& sesion, EstadoCalculo& estado, const QString& diasParcial,
                      const QString& porcentajeSalario);

} // namespace rendak
