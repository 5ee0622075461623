#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace dao::detail {

// One value of a row as the file stores it.
struct StoredValue {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes; // a text (UTF-8) or a blob

    // The value as a text; empty for a value of another kind.
    QString text() const { return kind == Kind::Text ? QString::fromUtf8(bytes) : QString(); }
};

// A row as a page holds it: a table's row with its rowid, or an index's entry (its key, then the rowid).
struct PageRow {
    qint64 rowid = 0;
    std::vector<StoredValue> values;
};

// One page of a table's or an index's tree, read cell by cell.
struct TreePage {
    enum Kind : quint8 { IndexInterior = 2, TableInterior = 5, IndexLeaf = 10, TableLeaf = 13 };
    Kind kind = TableLeaf;
    std::vector<quint32> children; // of an interior page, the right-most last
    std::vector<PageRow> rows;     // of a table's leaf; the entries of an index's page
    std::vector<quint32> overflow; // the pages its rows go on to
    bool whole = true;             // every cell read

    bool isTable() const { return kind == TableInterior || kind == TableLeaf; }
    bool isLeaf() const { return kind == TableLeaf || kind == IndexLeaf; }
};

// A database file read page by page as SQLite's file format lays it out, never through SQLite's own reading,
// which stops at the first page it cannot read: what a damaged file still holds. Every cell is checked
// against the page and the record format before its row is given, and a page the file does not hold whole
// gives only the cells it holds, so nothing is read that the file does not hold.
class PageFile {
public:
    using Reader = std::function<QByteArray(qint64 offset, qint64 length)>;
    PageFile(Reader read, qint64 size);

    // Whether the file begins as a database does, with a page size that can be.
    bool readable() const { return pageSize_ != 0; }
    quint32 pageCount() const { return pages_; }
    // The tree page of that number; none when it is no tree page or does not read as one.
    std::optional<TreePage> page(quint32 number) const;
    // The pages the file lists as free, which hold no row.
    const std::set<quint32>& freePages() const { return free_; }

private:
    QByteArray bytes(quint32 number) const;
    std::optional<QByteArray> payload(const QByteArray& page, int at, qint64 size, bool table,
                                      std::vector<quint32>& overflow) const;
    void readFreeList(quint32 trunk, quint32 count);

    Reader read_;
    qint64 size_ = 0;
    int pageSize_ = 0;
    int usable_ = 0;
    quint32 pages_ = 0;
    std::set<quint32> free_;
};

// The values of a record, checked against its own header; none when they do not fit it.
std::optional<std::vector<StoredValue>> decodeRecord(const QByteArray& record);

} // namespace dao::detail
