#pragma once

#include "index_entries.h"
#include "sqlite_handle.h"
#include "table_shapes.h"

#include <map>
#include <memory>

namespace dao::detail {

// One table of a database made again, as its rows go in.
struct MadeTable {
    SchemaEntry entry; // as made
    std::vector<Column> columns;
    bool catalog = false;     // one of the engine's catalog tables
    bool fromCatalog = false; // made from what the catalog describes of it
    bool open = false;        // lost pages on the way: may take pages that no tree gives it
    qint64 written = 0;
    qint64 refused = 0;  // read, and refused by its checks
    qint64 repeated = 0; // read under the rowid of another row of it
    qint64 disagreeing = 0, fromIndex = 0, unreadable = 0;
    qint64 cellsLost = 0;                 // cells of its pages that did not read: rows its tree held and lost
    QString disagreement, takenFromIndex; // the first of each, told
    std::map<QString, qint64> repeatedKeys; // rows taken out by a unique index, by index
    std::map<std::size_t, std::unique_ptr<Statement>> inserts;
    std::unique_ptr<Statement> byRowid;
};

// Writes the rows read of a damaged file into the tables of the new one, under their own rowids, as they are
// read: none is held in memory. Each row is checked against what the file's indexes hold under its rowid: a
// key that disagrees is counted and told, and where the row's own value cannot be the field's (a text that
// does not read whole, or longer than the field) and the index's can, the index's is taken. A full disk or a
// failing one stops the whole rebuild, told naming `database`.
class RowWriter {
public:
    RowWriter(const Handle& into, QString database, IndexEntries& entries);

    void write(MadeTable& table, int id, const std::vector<PageRow>& rows);
    // Whether the table holds another row under that rowid already; whether it holds this very row.
    bool taken(MadeTable& table, qint64 rowid, const std::vector<StoredValue>& values);
    bool holds(MadeTable& table, qint64 rowid, const std::vector<StoredValue>& values);
    // Takes out of the table every row but one of each key the unique index would refuse twice: the one the
    // file's index held, or the first; counted in repeatedKeys.
    void dropRepeatedKeys(MadeTable& table, int id, const QString& index, const std::vector<int>& positions);

private:
    std::optional<std::vector<StoredValue>> row(MadeTable& table, qint64 rowid);
    [[noreturn]] void fail() const;

    const Handle& into_;
    QString database_;
    IndexEntries& entries_;
};

// A value as the user knows it, for a message.
QString shownValue(const StoredValue& value);

} // namespace dao::detail
