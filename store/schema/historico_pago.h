#pragma once

#include "platform/dao/dao.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <vector>

// A payslip's stored history in its company-year database: its concept lines (HistoricoCon), its row
// (Historico) and its contribution-document lines (HistoricoTc), all under the key kind, month, worker and
// situation. Whoever writes a payslip's history again removes its old rows first.
namespace schema {

// Deletes the rows of a payslip key (kind key, month, worker, situation) from one of the history tables of
// `base`. Rows of other keys, such as the numbered arrears rows ("31" and on) that the payslip window
// writes, stay.
void BorraClaveHistorico(dao::Database& base, const QString& tabla, const std::vector<rt::Variant>& clave);

// Deletes the rows of a payslip key from the three tables, in one transaction, inside the caller's when it
// has one.
void BorraHistoricoPago(dao::Database& base, const std::vector<rt::Variant>& clave);

} // namespace schema
