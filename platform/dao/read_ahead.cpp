#include "read_ahead.h"

#include "catalog.h"
#include "connection.h"
#include "database_state.h"
#include "file_names.h"

#include "platform/dao/database.h"
#include "platform/dao/read_group.h"

#include "platform/runtime/error.h"

#include <QFileInfo>

namespace dao {

ReadAhead::ReadAhead(const QString& path, const std::vector<Table>& tables) {
    const QFileInfo file(detail::resolvePath(path));
    if (!file.isFile()) return;
    // The file's read lock taken once for the whole reading, let go before the connection is handed over.
    const ReadGroup group;
    try {
        connection_ = std::make_unique<detail::Connection>(file.absoluteFilePath());
        connection_->catalog().tableNames();
    } catch (const rt::Error&) {
        connection_.reset();
        return;
    }
    // A handle of its own, gone with its recordsets before the connection is handed over.
    auto state = std::make_shared<detail::DatabaseState>();
    state->name = path;
    state->connection = std::shared_ptr<detail::Connection>(connection_.get(), [](detail::Connection*) {});
    Database database(state);
    for (const Table& table : tables) {
        try {
            const auto recordset = database.OpenRecordset(table.name, dbOpenTable);
            if (!table.index.isEmpty()) recordset->setIndex(table.index);
        } catch (const rt::Error&) {
        }
    }
}

ReadAhead::ReadAhead(ReadAhead&&) noexcept = default;
ReadAhead& ReadAhead::operator=(ReadAhead&&) noexcept = default;
ReadAhead::~ReadAhead() = default;

void ReadAhead::keep() {
    if (connection_) detail::Connection::keep(std::move(connection_));
}

} // namespace dao
