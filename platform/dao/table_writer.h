#pragma once

#include "platform/runtime/variant.h"

#include <QStringList>
#include <cstdint>
#include <vector>

namespace dao::detail {

class Connection;

// Writes rows of one table by rowid; the engine's checks (width, zero length, required keys, unique keys)
// come back from the table's constraints as the engine's errors.
// The values written are those of `values` whose flag in `set` is on, in order: a record's fields, of which
// the statement names the ones set. `table` is the table as a statement names it: quoted, with its schema
// when it lies in an attached file.
QString insertSql(const QString& table, const QStringList& columns);
std::int64_t insertRow(Connection& c, const QString& insertSql, const std::vector<rt::Variant>& values,
                       const std::vector<bool>& set);
void updateRow(Connection& c, const QString& table, std::int64_t rowid, const QStringList& columns,
               const std::vector<rt::Variant>& values, const std::vector<bool>& set);
void deleteRow(Connection& c, const QString& table, std::int64_t rowid);

} // namespace dao::detail
