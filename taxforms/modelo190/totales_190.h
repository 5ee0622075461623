#pragma once

#include <QString>
#include <array>
#include <optional>

namespace dao {
class Recordset;
}

namespace modelo190 {

// The three totals of a summary sheet from the payee records of its company (code as box 4 holds it, five
// digits): the number of payee rows, the payments in money and in kind, the withholdings and the payments on
// account, as whole units (12 digits), each the sum of what the payee records of the company's form-190 files
// carry. Every row of the table is read, in index order, through a cursor of its own; nothing when the table
// has no row at all. An amount wider than 12 digits raises 6.
std::optional<std::array<QString, 3>> TotalesResumen190(dao::Recordset& perceptores, const QString& codigo);

} // namespace modelo190
