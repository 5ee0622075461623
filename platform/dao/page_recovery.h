#pragma once

#include "page_file.h"

#include <QString>
#include <functional>
#include <map>
#include <set>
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

// What a walk from a tree's root found: the pages of its kind on the way, in the tree's order (a table's
// leaves; every page of an index, whose interior pages hold entries too), and whether every page and cell on
// the way read as one of that tree.
struct Tree {
    std::vector<quint32> pages;
    bool whole = true;
};

// A tree that reached a page, and the rowids its parents leave to that page: those above `low` up to `high`.
struct Reach {
    quint32 root = 0;
    qint64 low = 0;
    qint64 high = 0;
};

// The pages of a damaged file, walked from every root without trusting any page to belong where it is
// reached from: each page records every tree that reached it, and is given to one of them, or to none, only
// by what its rows fit (PageChoice). Holds a few bytes a page, never a row.
class PageWalk {
public:
    explicit PageWalk(const PageFile& file);

    const PageFile& file() const { return file_; }
    // The definitions read: the rows of the schema table's leaves that read as definitions, those of its
    // pages that no walk reaches among them when a page of it did not read. Its leaves are taken.
    const std::vector<SchemaEntry>& schema() const { return schema_; }
    bool schemaWhole() const { return schemaWhole_; }

    // Walks the tree from its root: every page of its kind reached, around those that do not read, each told
    // to `each` with the rowids its parents leave to it. The first walk of a root marks the pages it reaches
    // as reached from it.
    using Visit = std::function<void(quint32 page, const Reach& reach)>;
    Tree walk(quint32 root, bool table, const Visit& each = {});
    // The roots of the trees whose walks reached the page.
    std::vector<quint32> reachersOf(quint32 page) const;
    // A page given to a tree, with the further pages its rows go on to.
    void take(quint32 page, const TreePage& read);
    bool taken(quint32 page) const { return state_[page] & kTaken; }
    // The pages of tables' rows no tree was given: reached and refused, or reached by none.
    std::vector<quint32> untaken() const;
    // Whether no tree reached the page and the file lists it free: its rows were deleted, unless the list is
    // damaged and names a page in use.
    bool free(quint32 page) const { return !(state_[page] & kReached) && file_.listedFree(page); }
    // Whether a child or a row's further page lies past the file's end, as in a file cut short.
    bool pastTheEnd() const { return pastTheEnd_; }

private:
    static constexpr quint8 kTaken = 1, kOverflow = 2, kReached = 4;
    void readDefinitions();

    const PageFile& file_;
    std::vector<quint8> state_;
    // The first tree that reached each page (0 for none), and the few pages reached by more than one.
    std::vector<quint32> reachedBy_;
    std::multimap<quint32, quint32> reachedAgain_;
    std::set<quint32> walked_;
    std::vector<SchemaEntry> schema_;
    bool schemaWhole_ = true;
    bool pastTheEnd_ = false;
};

// What tells whether a page's rows are a table's. Tables go by the caller's numbers.
struct PageEvidence {
    // 0: the values cannot be a row of the table; 1: they can, as fewer than its columns (a row written
    // before a column was added) or with a text where it keeps numbers (a damaged row); 2: they fill its
    // columns.
    std::function<int(int table, const std::vector<StoredValue>& values)> fit;
    // Whether the table's indexes hold the row under its rowid with its key.
    std::function<bool(int table, qint64 rowid, const std::vector<StoredValue>& values)> held;
    // Whether an index of the table read whole names every row the table had.
    std::function<bool(int table)> wholeIndex;
    // Whether the table holds another row under that rowid already; whether it holds this very row.
    std::function<bool(int table, qint64 rowid, const std::vector<StoredValue>& values)> taken;
    std::function<bool(int table, qint64 rowid, const std::vector<StoredValue>& values)> present;
};

// One table a page may go to: whether a tree of it reached the page, and the rowids its parent leaves there;
// whether it lost rows, so that it may take a page its tree does not give it.
struct Candidate {
    int table = -1;
    bool reached = false;
    qint64 low = 0;
    qint64 high = 0;
    bool open = false;
};

// Where a page's rows go: the table, or none (-1) with, when several fit them as well as each other, those
// tables; `stale` when no table can hold them and they are a copy of rows a table holds, or every table they
// fit has an index read whole that names none of them as they are: rows deleted, or overwritten, long ago.
struct PageChoice {
    int table = -1;
    std::vector<int> between;
    bool stale = false;
    // Given to the tree that reached it, but to be reconsidered once every tree has its pages.
    bool doubtful = false;
};

// A page reached by trees goes to the one of them whose rows fit it (their values fit its columns, their
// rowids lie where its parent leaves them); of several, the one whose index holds them. When the one tree
// that fits has an index that names few of its rows, or its rows fit it only loosely, the page is doubtful:
// `reconsidered`, once every tree has its pages, it goes to the one other open table whose index names more
// of its rows (or as many, where they fill its columns and fit the tree's only loosely) and whose rowids they
// leave free, or stays with that tree. A page no tree takes goes to the one
// open table whose columns its rows fill, whose rowids they leave free and whose index holds them, or, when
// `alone` (no table can be missing from the candidates), the one such table at all; rows that fill fewer
// columns than a table has (written before a column was added) go to it only where they fill no table's
// columns or its index holds them. One that none takes and whose rows a table holds already, each as it is,
// is a copy: `stale`.
PageChoice choosePage(const std::vector<PageRow>& rows, const std::vector<Candidate>& candidates,
                      const PageEvidence& evidence, bool alone, bool reconsidered = false);

} // namespace dao::detail
