#pragma once

#include "page_file.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace dao::detail {

// A definition as the file's schema table holds it.
struct SchemaEntry {
    QString type;
    QString name;
    QString table;
    quint32 root = 0;
    QString sql;
};

// What was read of one tree: a table's rows by rowid, or an index's entries.
struct TreeRows {
    std::map<qint64, std::vector<StoredValue>> rows; // by rowid; an index's entries by the rowid they name
    bool whole = true;                                // every page of the tree read
};

// What a damaged file still holds: its definitions, and the rows of every tree, the pages that no walk from
// a root reaches given back to the table they belong to.
struct PageRecovery {
    std::vector<SchemaEntry> schema; // in the order they were made
    bool schemaWhole = true;
    std::map<quint32, TreeRows> trees; // by root page
    // Of a table whose tree was not read whole: how many of the rows its whole indexes name were not found
    // (-1 when no index of it reads whole).
    std::map<quint32, qint64> lost;
    // Rows read on pages no table could be told for, by the group of pages they were read on.
    struct Unplaced {
        TreeRows rows;
        QStringList couldBe; // the tables whose damaged parts they fit, when more than one or a definition
                             // may be lost
    };
    std::vector<Unplaced> unplaced;
    // The rows given to tables whose definitions were lost, by name.
    std::map<QString, TreeRows> lostTables;
};

// What the recovery needs to know of the tables it gives rows to.
struct TableShapes {
    // Whether a row can be one of the table's: its values fit the table's columns.
    std::function<bool(const SchemaEntry& table, const std::vector<StoredValue>& values)> fits;
    // The table's columns by name, in their order.
    std::function<QStringList(const SchemaEntry& table)> columns;
};

// Reads every page of the file: each tree from its root around the pages that do not read, then the pages no
// walk reached, each group of them given to the one damaged table that its rows fit (and, when a definition
// may be missing, whose indexes hold them). A row is never given to two tables nor twice to one.
PageRecovery recoverPages(const PageFile& file, const TableShapes& shapes);

// Gives each group of unplaced rows to the table of `lost` (tables whose definitions were lost, made again
// from what the catalog describes) when it is the one table of all that its rows fit; a group that more
// than one table fits stays unplaced, naming them.
void placeInLostTables(PageRecovery& recovery, const std::vector<SchemaEntry>& lost,
                       const TableShapes& shapes);

} // namespace dao::detail
