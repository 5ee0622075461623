#include "table_writer.h"

#include "connection.h"
#include "schema_changes.h"

#include <sqlite3.h>

namespace dao::detail {

QString insertSql(const QString& table, const QStringList& columns) {
    QStringList names, marks;
    for (const QString& column : columns) {
        names << quoted(column);
        marks << QStringLiteral("?");
    }
    return columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, names.join(','), marks.join(','));
}

namespace {

// Binds the values set from the first position on; the count bound.
int bindSet(Query& q, const std::vector<rt::Variant>& values, const std::vector<bool>& set) {
    int position = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (set[i]) q.bind(++position, values[i]);
    return position;
}

} // namespace

std::int64_t insertRow(Connection& c, const QString& sql, const std::vector<rt::Variant>& values,
                       const std::vector<bool>& set) {
    Query insert(c, sql);
    bindSet(insert, values, set);
    insert.run();
    return sqlite3_last_insert_rowid(c.handle());
}

void updateRow(Connection& c, const QString& table, std::int64_t rowid, const QStringList& columns,
               const std::vector<rt::Variant>& values, const std::vector<bool>& set) {
    if (columns.isEmpty()) return;
    QStringList sets;
    for (const QString& column : columns) sets << quoted(column) + QStringLiteral("=?");
    Query update(c, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(table, sets.join(',')));
    update.bindInt64(bindSet(update, values, set) + 1, rowid);
    update.run();
    if (sqlite3_changes(c.handle()) == 0) rt::raise(3167);
}

void deleteRow(Connection& c, const QString& table, std::int64_t rowid) {
    Query remove(c, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(table));
    remove.bindInt64(1, rowid);
    remove.run();
    if (sqlite3_changes(c.handle()) == 0) rt::raise(3167);
}

} // namespace dao::detail
