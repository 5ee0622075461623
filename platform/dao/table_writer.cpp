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
    return columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table))
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(quoted(table), names.join(','), marks.join(','));
}

std::int64_t insertRow(Connection& c, const QString& sql, const std::vector<rt::Variant>& values) {
    Query insert(c, sql);
    insert.bindAll(values);
    insert.run();
    return sqlite3_last_insert_rowid(c.handle());
}

void updateRow(Connection& c, const QString& table, std::int64_t rowid, const QStringList& columns,
               const std::vector<rt::Variant>& values) {
    if (columns.isEmpty()) return;
    QStringList sets;
    for (const QString& column : columns) sets << quoted(column) + QStringLiteral("=?");
    Query update(c, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoted(table), sets.join(',')));
    update.bindAll(values);
    update.bindInt64(int(values.size()) + 1, rowid);
    update.run();
    if (sqlite3_changes(c.handle()) == 0) rt::raise(3167);
}

void deleteRow(Connection& c, const QString& table, std::int64_t rowid) {
    Query remove(c, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoted(table)));
    remove.bindInt64(1, rowid);
    remove.run();
    if (sqlite3_changes(c.handle()) == 0) rt::raise(3167);
}

} // namespace dao::detail
