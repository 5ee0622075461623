#pragma once

#include "payroll/ventanas/registro_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// The kind number the payroll history gives a payslip type: 1 "N" normal, 2 "P" extra pay, 3 "A" arrears,
// 5 "AP" arrears of an extra pay; 0 for any other text.
int TipoHistorico(const QString& tipo);

// Writes the payroll history of a payslip stored on the screen into the company-year database, with the
// writer the payroll run uses: its concept lines, its record with the company's social-security cost (by the
// screen's rules) and its contribution-document lines. A normal or extra-pay payslip replaces its history;
// every save of arrears adds a set under the next sequence digit of the month, worker and situation, and an
// eleventh raises. The worker's and situation's data come from their tables, the amounts from the record.
// Runs inside the caller's transaction.
void GuardaHistorico(const store::Sesion& sesion, const RegistroNomina& registro, const QString& moneda);

// Whether the payroll history holds a payslip of the key (month, type, worker, situation), as the payroll
// run or a save of the screen leaves it.
bool HayHistorico(const store::Sesion& sesion, const std::vector<rt::Variant>& clave);

// Deletes the payroll history of a payslip key (month, type, worker, situation): every set of its kind.
void BorraHistorico(const store::Sesion& sesion, const std::vector<rt::Variant>& clave);

} // namespace rendak
