#pragma once

#include <QString>

namespace testkit {

// Makes one kind of write to a table fail while the object lives: a temporary trigger on this process's
// connection to the database file (the file name, in any case) aborts every `operation` ("INSERT", "UPDATE"
// or "DELETE") on `table`, so that a step that writes several rows can be stopped between two of them. The
// file must be open.
class FailingTable {
public:
    FailingTable(const QString& file, const QString& table, const QString& operation);
    ~FailingTable();
    FailingTable(const FailingTable&) = delete;
    FailingTable& operator=(const FailingTable&) = delete;

private:
    QString file_;
};

} // namespace testkit
