/*
 * Makes writes fail from inside SQLite, with a trigger on the connection the program itself holds,
 * because a temporary trigger acts only for the connection that created it. connectionOf finds
 * that connection by its file, and run executes the SQL on it and turns an error into an
 * exception.
 */
#include "testkit/failing_table.h"

#include "platform/dao/connection.h"

#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

namespace testkit {
namespace {

sqlite3* connectionOf(const QString& path) {
    // Canonical paths let a relative path or a link match the connection's own path.
    const QString file = QFileInfo(path).canonicalFilePath();
    for (const auto& c : dao::detail::Connection::all())
        if (QFileInfo(c->path()).canonicalFilePath() == file) return c->handle();
    throw std::invalid_argument("no open connection to " + path.toStdString());
}

void run(const QString& path, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connectionOf(path), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "sqlite3_exec";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

} // namespace

FailingTable::FailingTable(const QString& path, const QString& table, const QString& operation,
                           const QString& when)
    : path_(path) {
    // The trigger's name is fixed, so a connection holds one at a time: a second CREATE fails and
    // the constructor throws.
    run(path, QStringLiteral("CREATE TEMP TRIGGER testkit_failing_table BEFORE %1 ON main.%2 %3 "
                             "BEGIN SELECT RAISE(ABORT, 'testkit_failing_table'); END")
                  .arg(operation, table, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when));
}

FailingTable::~FailingTable() {
    try {
        run(path_, QStringLiteral("DROP TRIGGER temp.testkit_failing_table"));
    } catch (const std::exception&) {
        // The connection went first: the trigger went with it.
    }
}

} // namespace testkit
