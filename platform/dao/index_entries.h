#pragma once

#include "page_recovery.h"
#include "table_shapes.h"

#include <QString>
#include <memory>
#include <vector>

namespace dao::detail {

class Handle;
class Statement;

// The row's values at a key's positions; a value the row has not (of a column added after it) is a Null.
std::vector<StoredValue> keyIn(const std::vector<StoredValue>& values, const std::vector<int>& positions);

// The entries of a damaged file's indexes, as evidence of the rows they name: kept in a table of SQLite's
// temporary files on the connection of the new file, so that what they hold costs no memory however large the
// file. Tables go by the caller's numbers.
class IndexEntries {
public:
    // On the new file's connection; a failing disk is told naming `database`.
    IndexEntries(const Handle& into, QString database);
    ~IndexEntries();

    // The entries of one index tree of a table whose key is at those positions of the table's columns,
    // loaded; `partial` for an index that holds only some of the rows. An entry whose key the columns could
    // not hold is another index's, on a page that a damaged pointer or a swap put in this tree: it is left
    // out, and the index is not taken for whole.
    void load(const PageFile& file, const Tree& tree, int table, const QString& name,
              const std::vector<int>& positions, const std::vector<Column>& columns, bool partial);
    // Ends the loading: from here on the entries are looked up.
    void loaded();

    // Whether the table's indexes hold the row under its rowid with its key: one of them does, none holds
    // another key there.
    bool held(int table, qint64 rowid, const std::vector<StoredValue>& values);
    // Whether an index of the table read whole names every row it had.
    bool wholeIndex(int table) const;

    struct Entry {
        int id;
        const QString* index;
        const std::vector<int>* positions;
        std::vector<StoredValue> key;
    };
    // What the table's indexes hold under that rowid.
    std::vector<Entry> of(int table, qint64 rowid);
    // Of the rows the table's whole indexes name, how many `table` in the new file lacks; -1 when no index
    // of it was read whole.
    qint64 missing(int table, const QString& name);

    // Counts, for each index of the table, the rows whose key its entry under their rowid holds and those
    // whose key it does not: the rows of a page the table's own tree alone reached.
    void tally(int table, const std::vector<PageRow>& rows);
    // Once every such page is counted: an index whose entries disagree with more of those rows than they
    // agree with holds another index's pages, or damaged ones, and tells nothing from here on.
    void settle();

private:
    struct Index {
        int table;
        QString name;
        std::vector<int> positions;
        bool whole;
        qint64 agree = 0, disagree = 0;
        bool trusted = true;
    };
    void fail() const;

    const Handle& into_;
    QString database_;
    std::vector<Index> indexes_;
    std::unique_ptr<Statement> lookup_;
};

} // namespace dao::detail
