/*
 * Turns the raw bytes of a SQLite database into tree pages and rows, giving up a cell or a page
 * where a check fails instead of stopping. The constructor settles in order the page size, the
 * committed -wal frames, the page count and the free list, and what follows relies on these. A
 * call to page() fetches the page through bytes(), which prefers the -wal copy, then checks its
 * header and goes cell by cell: payload() gathers a row's bytes across overflow pages and
 * decodeRecord() splits them into values.
 */
#include "page_file.h"

#include "page_format.h"
#include "page_geometry.h"

#include <algorithm>
#include <bit>

namespace dao::detail {
namespace {

// No row of the engine's comes near: a length past it is a damaged cell's.
constexpr qint64 kMaxPayload = 1 << 30;

// The length of the body of a value of that serial type; none for the types SQLite keeps for itself.
std::optional<qint64> bodyLength(qint64 type) {
    // Indexed by serial type: 5 is a six-byte integer, 6 an eight-byte one, 7 a double; 0, 8 and 9
    // take no bytes, the type itself being the value.
    static constexpr int kIntegers[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 0 || type == 10 || type == 11) return std::nullopt;
    if (type < 10) return kIntegers[type];
    // From 12 on, even types are blobs and odd ones texts, the length folded into the number: type
    // 19 is a text of (19 - 13) / 2 = 3 bytes.
    return (type - (type % 2 == 0 ? 12 : 13)) / 2;
}

// Checks nothing itself: the length must be the one bodyLength gives for the type, and the body
// must hold that many bytes.
StoredValue valueOf(qint64 type, const char* body, qint64 length) {
    StoredValue v;
    if (type == 0) return v;
    if (type == 8 || type == 9) {
        v.kind = StoredValue::Kind::Integer;
        v.integer = type - 8;
    } else if (type <= 7) {
        quint64 bits = 0;
        for (qint64 i = 0; i < length; ++i) bits = (bits << 8) | quint8(body[i]);
        if (type == 7) {
            v.kind = StoredValue::Kind::Real;
            v.real = std::bit_cast<double>(bits);
        } else {
            // Sign-extended from its own width.
            const int unused = 64 - int(length) * 8;
            v.kind = StoredValue::Kind::Integer;
            // The value's top bit is moved to bit 63 and shifted back with its sign: the single
            // byte 0xFF becomes 255 << 56, then -1.
            v.integer = unused == 0 ? qint64(bits) : qint64(bits << unused) >> unused;
        }
    } else {
        v.kind = type % 2 == 0 ? StoredValue::Kind::Blob : StoredValue::Kind::Text;
        v.bytes = QByteArray(body, length);
    }
    return v;
}

} // namespace

// Goes over the header first, summing the lengths its types call for, and cuts out values only
// once that sum matches the record. The bytes 02 01 05 are a header of two bytes, one type of a
// one-byte integer, and the value 5.
std::optional<std::vector<StoredValue>> decodeRecord(const QByteArray& record) {
    qsizetype at = 0;
    const std::optional<qint64> headerSize = varint(record, at);
    // The header's size counts its own varint too, so a size no greater than `at` leaves room for
    // no type.
    if (!headerSize || *headerSize <= at || *headerSize > record.size()) return std::nullopt;
    std::vector<qint64> types;
    qint64 body = 0;
    while (at < *headerSize) {
        const std::optional<qint64> type = varint(record, at);
        const std::optional<qint64> length = type ? bodyLength(*type) : std::nullopt;
        // The second test refuses a type whose varint began inside the header and ran on into the
        // values.
        if (!length || at > *headerSize) return std::nullopt;
        types.push_back(*type);
        body += *length;
    }
    // A record whose values do not fill it exactly is a damaged one, as is one with no value at all.
    if (types.empty() || *headerSize + body != record.size()) return std::nullopt;
    std::vector<StoredValue> values;
    values.reserve(types.size());
    qint64 offset = *headerSize;
    for (const qint64 type : types) {
        const qint64 length = *bodyLength(type);
        values.push_back(valueOf(type, record.constData() + offset, length));
        offset += length;
    }
    return values;
}

bool headerAsSqliteWrites(const QByteArray& header) {
    if (header.size() < kFileHeader || !startsAsDatabase(header)) return false;
    const auto byte = [&](int at) { return quint8(header[at]); };
    return byte(18) >= 1 && byte(18) <= 2 && byte(19) >= 1 && byte(19) <= 2 && byte(21) == 64 &&
           byte(22) == 32 && byte(23) == 32 && bigEndian(header, 56, 4) == 1;
}

PageFile::PageFile(Reader read, qint64 size, const Reader& wal, qint64 walSize)
    : read_(std::move(read)), walRead_(wal), size_(size) {
    const QByteArray header = read_(0, kFileHeader);
    beginsAsDatabase_ = header.size() == kFileHeader && startsAsDatabase(header);
    const bool hasHeader = header.size() >= 21;
    // The field has two bytes, too few for 65536, which the format writes as 1.
    const int headerPageSize = !hasHeader                      ? 0
                               : bigEndian(header, 16, 2) == 1 ? 65536
                                                               : int(bigEndian(header, 16, 2));
    const PageGeometry geometry =
        findGeometry(read_, size_, headerPageSize, hasHeader ? quint8(header[20]) : 0);
    // With the page size left at 0, readable() is false and page() refuses any number.
    if (geometry.pageSize == 0) return;
    pageSize_ = geometry.pageSize;
    usable_ = geometry.usable;
    // Rounded up, so that a last page cut short still counts: 10000 bytes at 4096 a page are 3
    // pages.
    pages_ = quint32((size_ + pageSize_ - 1) / pageSize_);
    if (walRead_) {
        wal_ = WalFrames(walRead_, walSize, pageSize_);
        if (wal_.committed()) pages_ = wal_.pageCount();
    }
    // Read only now, since a commit in the -wal may hold a newer first page than the file does.
    const QByteArray first = bytes(1);
    if (first.size() >= kFileHeader) {
        // Told only as what a cut file lacks: the count stands when the change that wrote it is the last one.
        if (bigEndian(first, 24, 4) == bigEndian(first, 92, 4)) headerPages_ = bigEndian(first, 28, 4);
        // Indexed by page number, with slot 0 unused; readFreeList writes into it and needs it
        // sized first.
        free_.assign(pages_ + 1, false);
        readFreeList(bigEndian(first, 32, 4));
    }
}

// Pages count from 1, so the number must not be 0: page 3 at 4096 bytes begins at 8192. Callers
// check the size of what comes back before reading in it.
QByteArray PageFile::bytes(quint32 number) const {
    if (const qint64 content = wal_.committed() ? wal_.contentOf(number) : -1; content >= 0)
        return walRead_(content, pageSize_);
    return read_(qint64(number - 1) * pageSize_, pageSize_);
}

// A trunk page holds the number of the next trunk, a count of leaves, then the leaves' numbers,
// four bytes each.
void PageFile::readFreeList(quint32 trunk) {
    // Not its count, which the header gives: the list ends where its pages do, or where it turns back.
    std::vector<bool> trunks(pages_ + 1, false);
    while (trunk >= 2 && trunk <= pages_ && !trunks[trunk]) {
        trunks[trunk] = true;
        free_[trunk] = true;
        const QByteArray page = bytes(trunk);
        if (page.size() < 8) return;
        const quint32 leaves = bigEndian(page, 4, 4);
        // After the first two numbers a page of 4096 usable bytes has room for 1022 leaves. A
        // larger count is damage: the trunk stays listed, but neither its leaves nor the next
        // trunk is believed.
        if (leaves > quint32(usable_ / 4 - 2)) return;
        for (quint32 i = 0; i < leaves && 8 + 4 * qsizetype(i) + 4 <= page.size(); ++i) {
            const quint32 leaf = bigEndian(page, 8 + 4 * i, 4);
            if (leaf >= 2 && leaf <= pages_) free_[leaf] = true;
        }
        trunk = bigEndian(page, 0, 4);
    }
}

std::optional<QByteArray> PageFile::payload(const QByteArray& page, int at, qint64 size, bool table,
                                            std::vector<quint32>& overflow, bool& pastTheEnd) const {
    if (size < 0 || size > kMaxPayload) return std::nullopt;
    const qint64 usable = usable_;
    // The most a cell keeps on its page: with 4096 usable bytes, 4061 for a table and 1002 for an
    // index. The least once it spills is 489 for both.
    const qint64 most = table ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    const qint64 least = (usable - 12) * 32 / 255 - 23;
    qint64 local = size;
    if (size > most) {
        // Keeps here what would not fill a last overflow page, if it fits: a table's row of 5000
        // bytes gives 489 + 4511 % 4092 = 908, and the other 4092 fill one page exactly.
        const qint64 k = least + (size - least) % (usable - 4);
        local = k <= most ? k : least;
    }
    // A payload that spills is followed by the four-byte number of its first overflow page, which
    // must fit on the page too.
    const qint64 end = at + local + (local < size ? 4 : 0);
    if (end > usable || end > page.size()) return std::nullopt;
    QByteArray content = page.mid(at, local);
    if (local == size) return content;
    quint32 next = bigEndian(page, at + local, 4);
    std::vector<quint32> seen;
    while (content.size() < size) {
        if (next > pages_) pastTheEnd = true;
        // Pages already seen are refused, so a chain that loops ends here. A chain that stops
        // early gives 0 and fails likewise, without being told as past the end.
        if (next < 2 || next > pages_ || std::find(seen.begin(), seen.end(), next) != seen.end())
            return std::nullopt;
        seen.push_back(next);
        const QByteArray more = bytes(next);
        const qint64 take = std::min(size - content.size(), usable - 4);
        if (more.size() < 4 + take) {
            pastTheEnd = true;
            return std::nullopt;
        }
        content += more.mid(4, take);
        next = bigEndian(more, 0, 4);
    }
    // Handed over only when the whole payload was read, so a row that fails claims no page.
    overflow.insert(overflow.end(), seen.begin(), seen.end());
    return content;
}

std::optional<TreePage> PageFile::page(quint32 number, bool withRows) const {
    if (!readable() || number < 1 || number > pages_) return std::nullopt;
    const QByteArray p = bytes(number);
    // The first page's tree header comes after the file header, yet its cell pointers still count
    // from the start of the page.
    const int header = number == 1 ? kFileHeader : 0;
    if (p.size() < header + 8) return std::nullopt;
    TreePage tree;
    const quint8 kind = quint8(p[header]);
    if (kind != TreePage::IndexInterior && kind != TreePage::TableInterior && kind != TreePage::IndexLeaf &&
        kind != TreePage::TableLeaf)
        return std::nullopt;
    tree.kind = TreePage::Kind(kind);
    const int headerSize = tree.isLeaf() ? 8 : 12;
    if (p.size() < header + headerSize) return std::nullopt;
    const int cells = int(bigEndian(p, header + 3, 2));
    const int pointers = header + headerSize;
    const int contentFrom = pointers + 2 * cells;
    if (contentFrom > usable_) return std::nullopt;
    // Adds a child only when its number can be a page's, and otherwise marks the tree page as not
    // whole; page 1 is refused as it is the schema's root.
    const auto child = [&](quint32 page) {
        if (page >= 2 && page <= pages_) {
            tree.children.push_back(page);
            return true;
        }
        tree.whole = false;
        if (page > pages_) tree.pastTheEnd = true;
        return false;
    };
    for (int i = 0; i < cells; ++i) {
        // The file ends inside the pointer array: the cells from here on are all lost, and a leaf
        // read with its rows counts them at once.
        if (pointers + 2 * i + 2 > p.size()) {
            tree.whole = false;
            tree.pastTheEnd = true;
            if (withRows && tree.isLeaf()) tree.unread += cells - i;
            break;
        }
        qsizetype at = bigEndian(p, pointers + 2 * i, 2);
        if (at < contentFrom || at >= usable_ || at >= p.size()) {
            tree.whole = false;
            if (withRows && tree.isLeaf()) ++tree.unread;
            continue;
        }
        bool hasChild = false;
        if (!tree.isLeaf()) {
            if (at + 4 > p.size()) {
                tree.whole = false;
                continue;
            }
            hasChild = child(bigEndian(p, at, 4));
            at += 4;
        }
        // The rowid key in a table's interior cell, the payload's size in the other kinds.
        const std::optional<qint64> first = varint(p, at);
        if (tree.kind == TreePage::TableInterior) {
            if (!first) {
                tree.whole = false;
                // Child and key are kept or dropped together, since walkers pair them by position.
                // With the cell of key 10 dropped, the child under key 20 only gets a wider range,
                // not another child's.
                if (hasChild) tree.children.pop_back();
            } else if (hasChild) {
                tree.keys.push_back(*first);
            }
            continue;
        }
        // An index's interior page goes on even without rows asked for, as its cells carry entries
        // of their own. A leaf's cells are then judged by their pointers alone.
        if (!withRows && tree.isLeaf()) continue;
        PageRow row;
        std::optional<qint64> rowid = 0;
        if (tree.kind == TreePage::TableLeaf) rowid = varint(p, at);
        const std::optional<QByteArray> record =
            first && rowid ? payload(p, int(at), *first, tree.isTable(), tree.overflow, tree.pastTheEnd)
                           : std::nullopt;
        std::optional<std::vector<StoredValue>> values = record ? decodeRecord(*record) : std::nullopt;
        if (!values) {
            tree.whole = false;
            ++tree.unread;
            continue;
        }
        row.values = std::move(*values);
        // An index entry ends with the rowid it points to; where its last value is no integer the
        // rowid stays 0. back() is valid because decodeRecord refuses a record without values.
        if (tree.isTable())
            row.rowid = *rowid;
        else if (row.values.back().kind == StoredValue::Kind::Integer)
            row.rowid = row.values.back().integer;
        tree.rows.push_back(std::move(row));
    }
    if (!tree.isLeaf()) {
        if (p.size() < header + 12) return std::nullopt;
        // The right-most child is in the page header, not in a cell, and has no key; added last,
        // it keeps the children in rowid order.
        child(bigEndian(p, header + 8, 4));
    }
    return tree;
}

} // namespace dao::detail
