#pragma once

#include <QString>

namespace testkit {

// Makes one kind of write to a table fail while the object lives: a temporary trigger on this process's
// connection to the database file at `path` aborts every `operation` ("INSERT", "UPDATE"
// or "DELETE") on `table`, or only those of the rows that meet `when` (an SQL condition over NEW or OLD), so
// that a step that writes several rows can be stopped between two of them. The file must be open.
class FailingTable {
public:
    FailingTable(const QString& path, const QString& table, const QString& operation,
                 const QString& when = {});
    ~FailingTable();
    FailingTable(const FailingTable&) = delete;
    FailingTable& operator=(const FailingTable&) = delete;

private:
    QString path_;
};

} // namespace testkit
