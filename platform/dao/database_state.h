#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace dao {
class Recordset;
}

namespace dao::detail {

class Connection;

// What a database handle shares with the objects opened through it: once the handle is closed, they fail
// with 3420.
struct DatabaseState {
    QString name;
    std::shared_ptr<Connection> connection;
    std::vector<std::weak_ptr<Recordset>> recordsets;
    long recordsAffected = 0;

    bool open() const { return connection != nullptr; }
    // The connection, for a use of the handle: 3420 once the handle is closed, or once its file was
    // replaced (Connection::replaced).
    Connection& use() const;
};

} // namespace dao::detail
