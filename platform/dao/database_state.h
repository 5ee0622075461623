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
    Connection& use() const;
};

} // namespace dao::detail
