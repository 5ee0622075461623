#include "read_ahead.h"

#include "catalog.h"
#include "connection.h"
#include "file_names.h"

#include "platform/runtime/error.h"

#include <QFileInfo>

namespace dao {

ReadAhead::ReadAhead(const QString& path) {
    const QFileInfo file(detail::resolvePath(path));
    if (!file.isFile()) return;
    try {
        connection_ = std::make_unique<detail::Connection>(file.absoluteFilePath());
        connection_->catalog().tableNames();
    } catch (const rt::Error&) {
        connection_.reset();
    }
}

ReadAhead::ReadAhead(ReadAhead&&) noexcept = default;
ReadAhead& ReadAhead::operator=(ReadAhead&&) noexcept = default;
ReadAhead::~ReadAhead() = default;

void ReadAhead::keep() {
    if (connection_) detail::Connection::keep(std::move(connection_));
}

} // namespace dao
