#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "platform/dao/dao.h"

#include <QString>

namespace rendak {

// The payslip kind key of the history tables: the run kind followed by a blank for normal and extra-pay
// payslips ("1 ", "2 "), by "0" for the arrears a run computes ("30", "50").
QString ClaveHistorico(const QString& tipoCalculo);

// Deletes the concept history rows of the payslip being calculated: those of its kind key, month, worker
// and situation in `base`, the payslip's own company-year database. Rows of other kinds, and the numbered
// arrears rows ("31" and on) that the payslip window writes, stay.
void BorraHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado);

// Replaces the payslip's concept history in `base` with its lines of rows 1 to 200 that hold an amount
// (column 19, 21 or 23): one row each with the concept number, the three amounts as the matrix holds them
// and the company's currency flag. One transaction: the old rows go and the new land together, inside the
// caller's transaction when it has one, so the payslip's other history rows can be written with them.
void GrabaHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado);

} // namespace rendak
