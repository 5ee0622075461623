/*
 * Asks SQLite two questions on one handle, through a local helper that returns the first value of
 * the first row, and passes the file only when both answers match.
 */
#include "testkit/full_check.h"

#include "platform/dao/catalog.h"
#include "platform/dao/collation.h"

#include <QFile>
#include <sqlite3.h>

namespace testkit {

bool passesFullCheck(const QString& file) {
    sqlite3* db = nullptr;
    // For reading and writing, though nothing is written: a handle only for reading checks no CHECK
    // constraint of a row.
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The integrity check compares index keys by their collation, so it must be registered on this
    // handle before a query runs.
    dao::detail::registerCollation(db);
    const auto answer = [&](const QString& sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        // A statement that failed to prepare is null and yields no row, so the answer is empty and
        // matches neither expected text.
        const QString first =
            sqlite3_step(stmt) == SQLITE_ROW
                ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                : QString();
        sqlite3_finalize(stmt);
        return first;
    };
    const bool sound =
        answer(QStringLiteral("PRAGMA integrity_check")) == QLatin1String("ok") &&
        answer(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('%1')")
                   .arg(dao::detail::kCatalogTables.join(QStringLiteral("', '")))) ==
            QString::number(dao::detail::kCatalogTables.size());
    sqlite3_close(db);
    return sound;
}

} // namespace testkit
