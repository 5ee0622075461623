#pragma once

#include "platform/dao/recordset.h"

#include <memory>

namespace dao::detail {

struct DatabaseState;

// The one path from SQL text, a table name or a stored query to a recordset, and from SQL to its effect.
std::shared_ptr<Recordset> openRecordset(const std::shared_ptr<DatabaseState>& database,
                                         const QString& source, int type,
                                         const std::vector<rt::Variant>& parameters);
std::shared_ptr<Recordset> openQuery(const std::shared_ptr<DatabaseState>& database, const QString& name,
                                     const QString& sql, int type,
                                     const std::vector<rt::Variant>& parameters);
std::shared_ptr<Recordset> adopt(const std::shared_ptr<DatabaseState>& database, const QString& name,
                                 std::unique_ptr<Cursor> cursor);
void execute(DatabaseState& database, const QString& sql, const std::vector<rt::Variant>& parameters);

} // namespace dao::detail
