#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
class Connection;
}

// A database file read ahead of its opening, on any thread: the engine's reading of its schema and catalog,
// and the statements that opening each of the given tables as a table recordset on its index prepares (an
// empty index name: none), most of what an opening costs. Handed to the engine with keep(), on the thread
// that uses the engine, it serves the file's next opening as long as the file is still the one that was
// read. Nothing is read of a file that is missing or that cannot be read as a database of ours: its opening
// meets what is wrong with it; a table that does not open is passed over. The reading touches nothing but a
// connection of its own, which is what lets it run on another thread: what an opening does must stay so.
class ReadAhead {
public:
    struct Table {
        QString name;
        QString index;
    };
    explicit ReadAhead(const QString& path, const std::vector<Table>& tables = {});
    ReadAhead(ReadAhead&&) noexcept;
    ReadAhead& operator=(ReadAhead&&) noexcept;
    ~ReadAhead();

    void keep();

private:
    std::unique_ptr<detail::Connection> connection_;
};

} // namespace dao
