#pragma once

#include "platform/dao/recordset.h"

#include <memory>

namespace dao::detail {

class Connection;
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
// The table of `file` as a table-type recordset of `host`, read and written through its connection with
// the file attached; on `index` unless it is empty.
std::shared_ptr<Recordset> openThrough(const std::shared_ptr<DatabaseState>& host,
                                       const std::shared_ptr<Connection>& file, const QString& table,
                                       const QString& index);

} // namespace dao::detail
