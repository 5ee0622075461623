#include "testkit/failing_table.h"

#include "platform/dao/connection.h"

#include <sqlite3.h>
#include <stdexcept>

namespace testkit {
namespace {

sqlite3* connectionOf(const QString& file) {
    for (const auto& c : dao::detail::Connection::all())
        if (c->path().endsWith(file, Qt::CaseInsensitive)) return c->handle();
    throw std::invalid_argument("no open connection to " + file.toStdString());
}

void run(const QString& file, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connectionOf(file), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "sqlite3_exec";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

} // namespace

FailingTable::FailingTable(const QString& file, const QString& table, const QString& operation)
    : file_(file) {
    run(file, QStringLiteral("CREATE TEMP TRIGGER testkit_failing_table BEFORE %1 ON main.%2 "
                             "BEGIN SELECT RAISE(ABORT, 'testkit_failing_table'); END")
                  .arg(operation, table));
}

FailingTable::~FailingTable() {
    try {
        run(file_, QStringLiteral("DROP TRIGGER temp.testkit_failing_table"));
    } catch (const std::exception&) {
        // The connection went first: the trigger went with it.
    }
}

} // namespace testkit
