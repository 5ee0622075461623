#include "page_file.h"

#include <bit>

namespace dao::detail {
namespace {

constexpr int kFileHeader = 100;
// No row of the engine's comes near: a length past it is a damaged cell's.
constexpr qint64 kMaxPayload = 1 << 30;

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int length) {
    quint32 value = 0;
    for (int i = 0; i < length; ++i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// SQLite's variable-length integer at `at`, moving `at` past it; none where the bytes end first.
std::optional<qint64> varint(const QByteArray& bytes, qsizetype& at) {
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const quint8 byte = quint8(bytes[at++]);
        if (i == 8) return qint64((value << 8) | byte);
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) return qint64(value);
    }
    return std::nullopt;
}

// The length of the body of a value of that serial type; none for the types SQLite keeps for itself.
std::optional<qint64> bodyLength(qint64 type) {
    static constexpr int kIntegers[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 0 || type == 10 || type == 11) return std::nullopt;
    if (type < 10) return kIntegers[type];
    return (type - (type % 2 == 0 ? 12 : 13)) / 2;
}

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
            v.integer = unused == 0 ? qint64(bits) : qint64(bits << unused) >> unused;
        }
    } else {
        v.kind = type % 2 == 0 ? StoredValue::Kind::Blob : StoredValue::Kind::Text;
        v.bytes = QByteArray(body, length);
    }
    return v;
}

} // namespace

std::optional<std::vector<StoredValue>> decodeRecord(const QByteArray& record) {
    qsizetype at = 0;
    const std::optional<qint64> headerSize = varint(record, at);
    if (!headerSize || *headerSize <= at || *headerSize > record.size()) return std::nullopt;
    std::vector<qint64> types;
    qint64 body = 0;
    while (at < *headerSize) {
        const std::optional<qint64> type = varint(record, at);
        const std::optional<qint64> length = type ? bodyLength(*type) : std::nullopt;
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

PageFile::PageFile(Reader read, qint64 size) : read_(std::move(read)), size_(size) {
    const QByteArray header = read_(0, kFileHeader);
    if (header.size() < kFileHeader || !header.startsWith(QByteArray("SQLite format 3\0", 16))) return;
    const quint32 pageSize = bigEndian(header, 16, 2) == 1 ? 65536 : bigEndian(header, 16, 2);
    const int reserved = quint8(header[20]);
    if (pageSize < 512 || !std::has_single_bit(pageSize) || int(pageSize) - reserved < 480) return;
    pageSize_ = int(pageSize);
    usable_ = pageSize_ - reserved;
    pages_ = quint32((size_ + pageSize_ - 1) / pageSize_);
    // Pages past the count the header gives, when the change that wrote it is the last one counted, are no
    // longer the database's.
    const quint32 counted = bigEndian(header, 28, 4);
    if (counted > 0 && bigEndian(header, 24, 4) == bigEndian(header, 92, 4)) pages_ = std::min(pages_, counted);
    readFreeList(bigEndian(header, 32, 4), bigEndian(header, 36, 4));
}

QByteArray PageFile::bytes(quint32 number) const {
    return read_(qint64(number - 1) * pageSize_, pageSize_);
}

void PageFile::readFreeList(quint32 trunk, quint32 count) {
    std::set<quint32> trunks;
    while (trunk >= 2 && trunk <= pages_ && trunks.insert(trunk).second && free_.size() < count) {
        free_.insert(trunk);
        const QByteArray page = bytes(trunk);
        if (page.size() < 8) return;
        const quint32 leaves = bigEndian(page, 4, 4);
        for (quint32 i = 0; i < leaves && 8 + 4 * qsizetype(i) + 4 <= std::min<qsizetype>(page.size(), usable_);
             ++i) {
            const quint32 leaf = bigEndian(page, 8 + 4 * i, 4);
            if (leaf >= 2 && leaf <= pages_) free_.insert(leaf);
        }
        trunk = bigEndian(page, 0, 4);
    }
}

std::optional<QByteArray> PageFile::payload(const QByteArray& page, int at, qint64 size, bool table,
                                            std::vector<quint32>& overflow) const {
    if (size < 0 || size > kMaxPayload) return std::nullopt;
    const qint64 usable = usable_;
    const qint64 most = table ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    const qint64 least = (usable - 12) * 32 / 255 - 23;
    qint64 local = size;
    if (size > most) {
        const qint64 k = least + (size - least) % (usable - 4);
        local = k <= most ? k : least;
    }
    const qint64 end = at + local + (local < size ? 4 : 0);
    if (end > usable || end > page.size()) return std::nullopt;
    QByteArray content = page.mid(at, local);
    if (local == size) return content;
    quint32 next = bigEndian(page, at + local, 4);
    std::set<quint32> seen;
    while (content.size() < size) {
        if (next < 2 || next > pages_ || !seen.insert(next).second || free_.count(next)) return std::nullopt;
        const QByteArray more = bytes(next);
        const qint64 take = std::min(size - content.size(), usable - 4);
        if (more.size() < 4 + take) return std::nullopt;
        overflow.push_back(next);
        content += more.mid(4, take);
        next = bigEndian(more, 0, 4);
    }
    return content;
}

std::optional<TreePage> PageFile::page(quint32 number) const {
    if (!readable() || number < 1 || number > pages_ || free_.count(number)) return std::nullopt;
    const QByteArray p = bytes(number);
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
    const auto child = [&](quint32 page) {
        if (page >= 2 && page <= pages_)
            tree.children.push_back(page);
        else
            tree.whole = false;
    };
    for (int i = 0; i < cells; ++i) {
        if (pointers + 2 * i + 2 > p.size()) {
            tree.whole = false;
            break;
        }
        qsizetype at = bigEndian(p, pointers + 2 * i, 2);
        if (at < contentFrom || at >= usable_ || at >= p.size()) {
            tree.whole = false;
            continue;
        }
        if (!tree.isLeaf()) {
            if (at + 4 > p.size()) {
                tree.whole = false;
                continue;
            }
            child(bigEndian(p, at, 4));
            at += 4;
        }
        const std::optional<qint64> first = varint(p, at);
        if (tree.kind == TreePage::TableInterior) {
            if (!first) tree.whole = false;
            continue;
        }
        PageRow row;
        std::optional<qint64> rowid = 0;
        if (tree.kind == TreePage::TableLeaf) rowid = varint(p, at);
        const std::optional<QByteArray> record =
            first && rowid ? payload(p, int(at), *first, tree.isTable(), tree.overflow) : std::nullopt;
        std::optional<std::vector<StoredValue>> values = record ? decodeRecord(*record) : std::nullopt;
        if (!values) {
            tree.whole = false;
            continue;
        }
        row.values = std::move(*values);
        if (tree.isTable())
            row.rowid = *rowid;
        else if (row.values.back().kind == StoredValue::Kind::Integer)
            row.rowid = row.values.back().integer;
        tree.rows.push_back(std::move(row));
    }
    if (!tree.isLeaf()) {
        if (p.size() < header + 12) return std::nullopt;
        child(bigEndian(p, header + 8, 4));
    }
    return tree;
}

} // namespace dao::detail
