#pragma once

#include "wal_frames.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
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
    friend bool operator==(const StoredValue&, const StoredValue&) = default;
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
    std::vector<qint64> keys;  // of a table's interior page, the highest rowid under each child but the last
    std::vector<PageRow> rows; // of a table's leaf; the entries of an index's page
    std::vector<quint32> overflow; // the pages its rows go on to
    bool whole = true;             // every cell read
    int unread = 0;                // of a leaf read with its rows, the cells that did not read
    bool pastTheEnd = false;       // a child or a row's further page lies past the file's end

    bool isTable() const { return kind == TableInterior || kind == TableLeaf; }
    bool isLeaf() const { return kind == TableLeaf || kind == IndexLeaf; }
};

// A database file read page by page as SQLite's file format lays it out, never through SQLite's own reading,
// which stops at the first page it cannot read: what a damaged file still holds. Nothing the file itself can
// contradict is taken from its header: the page size and the bytes each page reserves come from the pages,
// their count from the file's size. The commits of a -wal file beside it are read first, as SQLite applies
// them. Every cell is checked against the page and the record format before its row is given, and a page the
// file does not hold whole gives only the cells it holds, so nothing is read that the file does not hold.
class PageFile {
public:
    using Reader = std::function<QByteArray(qint64 offset, qint64 length)>;
    PageFile(Reader read, qint64 size, const Reader& wal = {}, qint64 walSize = 0);

    // Whether its pages read as a database's at some page size.
    bool readable() const { return pageSize_ != 0; }
    // Whether it begins as every database of SQLite does.
    bool beginsAsDatabase() const { return beginsAsDatabase_; }
    int pageSize() const { return pageSize_; }
    quint32 pageCount() const { return pages_; }
    // The file's size; whether it ends inside a page, as a file cut short does.
    qint64 size() const { return size_; }
    bool endsInsideAPage() const { return pageSize_ != 0 && !wal_.committed() && size_ % pageSize_ != 0; }
    // The count of pages the header gives when the last change counted it; 0 otherwise. Only what a file cut
    // short lacks is told from it.
    quint32 headerPageCount() const { return headerPages_; }
    // The tree page of that number, its rows read or not; none when it is no tree page or does not read as
    // one.
    std::optional<TreePage> page(quint32 number, bool withRows = true) const;
    // Whether the file lists the page as free. A damaged list may name a page in use: only a page that no
    // tree reaches is taken for free.
    bool listedFree(quint32 number) const { return number < free_.size() && free_[number]; }

private:
    QByteArray bytes(quint32 number) const;
    std::optional<QByteArray> payload(const QByteArray& page, int at, qint64 size, bool table,
                                      std::vector<quint32>& overflow, bool& pastTheEnd) const;
    void readFreeList(quint32 trunk);

    Reader read_;
    Reader walRead_;
    WalFrames wal_;
    qint64 size_ = 0;
    int pageSize_ = 0;
    int usable_ = 0;
    quint32 pages_ = 0;
    quint32 headerPages_ = 0;
    bool beginsAsDatabase_ = false;
    std::vector<bool> free_;
};

// Whether a file's first 100 bytes hold what SQLite writes in the header of every database it can write: its
// versions, its payload fractions, text in UTF-8. A file whose header holds anything else is damaged, however
// well SQLite reads it (a higher version only for reading, or texts read as UTF-16).
bool headerAsSqliteWrites(const QByteArray& header);

// The values of a record, checked against its own header; none when they do not fit it.
std::optional<std::vector<StoredValue>> decodeRecord(const QByteArray& record);

} // namespace dao::detail
