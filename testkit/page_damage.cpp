#include "testkit/page_damage.h"

#include "testkit/page_bytes.h"

#include <QFile>
#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace testkit {
namespace {

void putBigEndian(QByteArray& bytes, qsizetype at, int length, quint32 value) {
    for (int i = length - 1; i >= 0; --i, value >>= 8)
        if (at + i < bytes.size()) bytes[at + i] = char(value & 0xff);
}

bool isTable(const QString& owner, const PageMap& pages) {
    return owner != QLatin1String("sqlite_schema") && pages.tableOf.at(owner) == owner;
}
bool isIndex(const QString& owner, const PageMap& pages) {
    return pages.tableOf.at(owner) != owner;
}
bool isSchema(const QString& owner, const PageMap&) {
    return owner == QLatin1String("sqlite_schema");
}
bool any(const QString&, const PageMap&) {
    return true;
}

int pick(const std::vector<int>& pages, Draw& draw) {
    return pages.empty() ? 0 : pages[draw.below(quint32(pages.size()))];
}

qsizetype offsetOf(const PageMap& map, int page) {
    return qsizetype(page - 1) * map.pageSize;
}

// Notes that the damage writes into the page: where another page's bytes were moved onto it, the write hits
// what it holds now, and no row of it is sure to read.
void writing(Damage& damage, int page) {
    if (damage.moved.count(page)) damage.lossless = false;
    damage.written.insert(page);
}

// Random bytes over part of one page; past page 1's file header on page 1.
void spoilBytes(QByteArray& file, const PageMap& map, int page, Draw& draw, Damage& damage,
                const char* what) {
    const int from = page == 1 ? 100 : 0;
    const int length = 1 + int(draw.below(64));
    const int at = from + int(draw.below(quint32(map.pageSize - from - length)));
    const QByteArray bytes = draw.bytes(length);
    const qsizetype start = offsetOf(map, page) + at;
    if (start + length > file.size()) return;
    writing(damage, page);
    for (int i = 0; i < length; ++i) file[start + i] = bytes[i];
    damage.done << QStringLiteral("%1 random bytes at %2 of %3 page %4 (%5)")
                       .arg(length)
                       .arg(at)
                       .arg(QLatin1String(what))
                       .arg(page)
                       .arg(map.owner.count(page) ? map.owner.at(page) : QStringLiteral("free"));
}

void header(QByteArray& file, const PageMap& map, Draw& draw, Damage& damage) {
    static const struct {
        int at;
        int length;
    } kFields[] = {{0, 16}, {16, 2}, {18, 1}, {19, 1}, {20, 1},  {21, 1}, {22, 1}, {23, 1},
                   {24, 4}, {28, 4}, {32, 4}, {36, 4}, {40, 4},  {44, 4}, {48, 4}, {52, 4},
                   {56, 4}, {60, 4}, {64, 4}, {68, 4}, {72, 20}, {92, 4}, {96, 4}};
    const auto& field = kFields[draw.below(std::size(kFields))];
    quint32 value = bigEndian(draw.bytes(4), 0, 4);
    // As often a value that could be one, so that what the header says seems to stand.
    if (draw.below(2) == 0) {
        static const quint32 kSizes[] = {1, 512, 1024, 2048, 8192, 16384, 32768, 65535};
        value = field.at == 16   ? kSizes[draw.below(std::size(kSizes))]
                : field.at == 20 ? draw.below(256)
                                 : draw.below(quint32(map.pageCount * 2 + 2));
    }
    if (field.length <= 4) {
        putBigEndian(file, field.at, field.length, value);
    } else {
        const QByteArray bytes = draw.bytes(field.length);
        for (int i = 0; i < field.length; ++i) file[field.at + i] = bytes[i];
    }
    // A file that does not begin as a database is no longer told for one.
    if (field.at == 0) damage.lossless = false;
    damage.done << QStringLiteral("header field at %1 set to %2").arg(field.at).arg(value);
}

// The free list made to name a page that is in use: from the header, from a trunk's list or its next.
void freeList(QByteArray& file, const PageMap& map, Draw& draw, Damage& damage) {
    const int live = pick(map.pages(QString(), any), draw);
    const quint32 way = map.freeTrunks.empty() ? 0 : draw.below(3);
    const int trunk = map.freeTrunks.empty() ? 0 : map.freeTrunks[draw.below(quint32(map.freeTrunks.size()))];
    const qsizetype at = offsetOf(map, trunk);
    writing(damage, way == 0 ? 1 : trunk);
    // A page named free whose bytes a swap moves, or moved, may hold where it lands what no tree reaches.
    if (damage.moved.count(live)) damage.lossless = false;
    damage.named.insert(live);
    if (way == 0) {
        putBigEndian(file, 32, 4, quint32(live));
        putBigEndian(file, 36, 4, std::max<quint32>(1, bigEndian(file, 36, 4)));
    } else if (way == 1) {
        const quint32 leaves = bigEndian(file, at + 4, 4);
        const quint32 leaf = leaves == 0 ? 0 : draw.below(leaves);
        if (leaves == 0) putBigEndian(file, at + 4, 4, 1);
        putBigEndian(file, at + 8 + 4 * leaf, 4, quint32(live));
    } else {
        putBigEndian(file, at, 4, quint32(live));
    }
    damage.done << QStringLiteral("the free list (way %1, trunk %2) names page %3 (%4)")
                       .arg(way)
                       .arg(trunk)
                       .arg(live)
                       .arg(map.owner.at(live));
}

// One child pointer of a page above leaves turned to a leaf of another tree: that leaf is reached from two
// trees, and the child it named from none.
void twoTrees(QByteArray& file, const PageMap& map, Draw& draw, Damage& damage) {
    const int parent = pick(map.pages(QStringLiteral("internal"), isTable), draw);
    if (parent == 0) return;
    std::vector<int> others;
    for (const int leaf : map.pages(QStringLiteral("leaf"), isTable))
        if (map.owner.at(leaf) != map.owner.at(parent)) others.push_back(leaf);
    const int other = pick(others, draw);
    if (other == 0) return;
    const qsizetype page = offsetOf(map, parent) + (parent == 1 ? 100 : 0);
    const quint32 cells = bigEndian(file, page + 3, 2);
    const quint32 child = draw.below(cells + 1);
    const qsizetype at =
        child == cells ? page + 8 : offsetOf(map, parent) + bigEndian(file, page + 12 + 2 * child, 2);
    writing(damage, parent);
    putBigEndian(file, at, 4, quint32(other));
    damage.done << QStringLiteral("child %1 of page %2 (%3) turned to page %4 (%5)")
                       .arg(child)
                       .arg(parent)
                       .arg(map.owner.at(parent))
                       .arg(other)
                       .arg(map.owner.at(other));
}

// A page whose bytes a failing disk lost: all zeros.
void lose(QByteArray& file, const PageMap& map, int page, Damage& damage, const char* what) {
    if (page == 0 || offsetOf(map, page) + map.pageSize > file.size()) return;
    writing(damage, page);
    damage.lossless = false;
    file.replace(offsetOf(map, page), map.pageSize, QByteArray(map.pageSize, '\0'));
    damage.done
        << QStringLiteral("%1 page %2 (%3) lost").arg(QLatin1String(what)).arg(page).arg(map.owner.at(page));
}

// Where the first value of a cell of a table's leaf lies, and its record type; none past the page.
std::optional<std::pair<qsizetype, qint64>> firstValue(const QByteArray& page, int cell) {
    qsizetype at = bigEndian(page, 8 + 2 * cell, 2);
    if (!varint(page, at) || !varint(page, at)) return std::nullopt;
    const qsizetype record = at;
    const std::optional<qint64> header = varint(page, at);
    const std::optional<qint64> type = varint(page, at);
    if (!header || !type || record + *header >= page.size()) return std::nullopt;
    return std::pair{record + *header, *type};
}

// A row of a table a unique index keys given the key of another row of the same leaf, as a disk that wrote
// one cell's bytes over another's leaves it: two rows with one key.
void repeatKey(QByteArray& file, const PageMap& map, int leaf, Draw& draw, Damage& damage) {
    if (leaf == 0 || offsetOf(map, leaf) + map.pageSize > file.size()) return;
    const QByteArray page = file.mid(offsetOf(map, leaf), map.pageSize);
    const int cells = int(bigEndian(page, 3, 2));
    const int from = int(draw.below(quint32(cells))), to = int(draw.below(quint32(cells)));
    const auto source = firstValue(page, from), target = firstValue(page, to);
    // A text of one length over one of the same: the rest of the row reads as it did.
    if (from == to || !source || !target || source->second != target->second || source->second < 13 ||
        source->second % 2 == 0)
        return;
    const qsizetype length = (source->second - 13) / 2;
    if (source->first + length > page.size() || target->first + length > page.size()) return;
    writing(damage, leaf);
    damage.lossless = false;
    file.replace(offsetOf(map, leaf) + target->first, length, page.mid(source->first, length));
    damage.done << QStringLiteral("row %1 of page %2 (%3) given the key of row %4")
                       .arg(to)
                       .arg(leaf)
                       .arg(map.owner.at(leaf))
                       .arg(from);
}

void swap(QByteArray& file, const PageMap& map, Draw& draw, Damage& damage) {
    std::vector<int> trees;
    for (const int page : map.pages(QString(), any))
        if (page > 1 && map.kind.at(page) != QLatin1String("overflow")) trees.push_back(page);
    const int a = pick(trees, draw);
    const int b = pick(trees, draw);
    if (a == b || offsetOf(map, std::max(a, b)) + map.pageSize > file.size()) return;
    // Bytes moved onto a page the -wal holds are not read; bytes damaged before, moved, are damaged where
    // they land, which may be where a leaf was.
    if (map.inWal.count(a) || map.inWal.count(b) || damage.written.count(a) || damage.written.count(b) ||
        damage.named.count(a) || damage.named.count(b))
        damage.lossless = false;
    damage.moved.insert({a, b});
    const QByteArray first = file.mid(offsetOf(map, a), map.pageSize);
    file.replace(offsetOf(map, a), map.pageSize, file.mid(offsetOf(map, b), map.pageSize));
    file.replace(offsetOf(map, b), map.pageSize, first);
    damage.done << QStringLiteral("pages %1 (%2) and %3 (%4) swapped")
                       .arg(a)
                       .arg(map.owner.at(a))
                       .arg(b)
                       .arg(map.owner.at(b));
}

} // namespace

quint32 Draw::below(quint32 n) {
    if (n <= 1) return 0;
    quint32 value = 0;
    for (quint32 range = 1; range < n && range < (1u << 24); range <<= 8)
        value = (value << 8) | (at_ < bytes_.size() ? quint8(bytes_[at_++]) : 0);
    return value % n;
}

QByteArray Draw::bytes(int n) {
    QByteArray result = bytes_.mid(at_, n);
    at_ += result.size();
    return result.leftJustified(n, '\0');
}

PageMap PageMap::of(const QString& file) {
    PageMap map;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("the database does not open");
    const auto each = [&](const char* sql, const auto& row) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
        sqlite3_finalize(stmt);
    };
    const auto text = [](sqlite3_stmt* stmt, int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
    };
    each("PRAGMA page_size", [&](sqlite3_stmt* s) { map.pageSize = sqlite3_column_int(s, 0); });
    each("PRAGMA page_count", [&](sqlite3_stmt* s) { map.pageCount = sqlite3_column_int(s, 0); });
    map.tableOf[QStringLiteral("sqlite_schema")] = QStringLiteral("sqlite_schema");
    each("SELECT name, tbl_name FROM sqlite_schema WHERE rootpage > 0",
         [&](sqlite3_stmt* s) { map.tableOf[text(s, 0)] = text(s, 1); });
    each("SELECT tbl_name FROM sqlite_schema WHERE type = 'index' AND sql LIKE 'CREATE UNIQUE%'",
         [&](sqlite3_stmt* s) { map.uniquelyKeyed.insert(text(s, 0)); });
    each("SELECT name, pageno, pagetype FROM dbstat", [&](sqlite3_stmt* s) {
        map.owner[sqlite3_column_int(s, 1)] = text(s, 0);
        map.kind[sqlite3_column_int(s, 1)] = text(s, 2);
    });
    sqlite3_close(db);
    // The pages of the frames of its -wal.
    QFile wal(file + QStringLiteral("-wal"));
    if (wal.open(QIODevice::ReadOnly)) {
        const QByteArray frames = wal.readAll();
        for (qsizetype at = 32; at + 24 + map.pageSize <= frames.size(); at += 24 + map.pageSize)
            map.inWal.insert(int(bigEndian(frames, at, 4)));
    }
    // The trunks of the free list, from the header on.
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        for (quint32 trunk = bigEndian(bytes, 32, 4);
             trunk > 1 && int(trunk) <= map.pageCount && map.freeTrunks.size() < std::size_t(map.pageCount);
             trunk = bigEndian(bytes, offsetOf(map, int(trunk)), 4))
            map.freeTrunks.push_back(int(trunk));
    }
    return map;
}

std::vector<int> PageMap::pages(const QString& which, bool (*owned)(const QString&, const PageMap&)) const {
    std::vector<int> found;
    for (const auto& [page, name] : owner)
        if ((which.isEmpty() || kind.at(page) == which) && owned(name, *this)) found.push_back(page);
    return found;
}

namespace {

// The pages a damage of that kind is drawn among, where it begins by drawing one.
std::vector<int> targets(const PageMap& map, DamageKind kind) {
    switch (kind) {
    case DamageKind::Leaf:
        return map.pages(QStringLiteral("leaf"), isTable);
    case DamageKind::Index:
        return map.pages(QString(), isIndex);
    case DamageKind::Interior:
        return map.pages(QStringLiteral("internal"), isTable);
    case DamageKind::Definitions:
        return map.pages(QString(), isSchema);
    case DamageKind::Overflow:
        return map.pages(QStringLiteral("overflow"), any);
    case DamageKind::LostDefinitions:
        return map.pages(QString(), isSchema);
    case DamageKind::LostOverflow:
        return map.pages(QStringLiteral("overflow"), isTable);
    case DamageKind::RepeatedKey: {
        std::vector<int> leaves;
        for (const int leaf : map.pages(QStringLiteral("leaf"), isTable))
            if (leaf > 1 && map.uniquelyKeyed.count(map.owner.at(leaf))) leaves.push_back(leaf);
        return leaves;
    }
    default:
        return {};
    }
}

// The bytes Draw::below(n) takes to give `value`.
QByteArray drawing(quint32 value, quint32 n) {
    QByteArray bytes;
    for (quint32 range = 1; range < n && range < (1u << 24); range <<= 8, value >>= 8)
        bytes.prepend(char(value & 0xff));
    return bytes;
}

} // namespace

void damageOfKind(DamageKind kind, QByteArray& file, const PageMap& map, Draw& draw, Damage& damage) {
    const auto drawn = [&] { return pick(targets(map, kind), draw); };
    switch (kind) {
    case DamageKind::Header:
        return header(file, map, draw, damage);
    case DamageKind::Leaf:
        damage.lossless = false;
        return spoilBytes(file, map, drawn(), draw, damage, "a leaf");
    case DamageKind::Index:
        return spoilBytes(file, map, drawn(), draw, damage, "an index");
    case DamageKind::Interior:
        if (const int page = drawn()) return spoilBytes(file, map, page, draw, damage, "an interior");
        return;
    case DamageKind::FreeList:
        return freeList(file, map, draw, damage);
    case DamageKind::Definitions:
        damage.lossless = false;
        return spoilBytes(file, map, drawn(), draw, damage, "the definitions'");
    case DamageKind::Overflow:
        damage.lossless = false;
        if (const int page = drawn()) return spoilBytes(file, map, page, draw, damage, "an overflow");
        return;
    case DamageKind::Cut: {
        damage.lossless = false;
        const qsizetype size = map.pageSize + qsizetype(draw.below(quint32(file.size() - map.pageSize)));
        file.truncate(size);
        damage.done << QStringLiteral("cut at %1 bytes").arg(size);
        return;
    }
    case DamageKind::Swap:
        return swap(file, map, draw, damage);
    case DamageKind::TwoTrees:
        return twoTrees(file, map, draw, damage);
    case DamageKind::LostDefinitions:
        return lose(file, map, drawn(), damage, "the definitions'");
    case DamageKind::LostOverflow:
        return lose(file, map, drawn(), damage, "a memo's further");
    default:
        return repeatKey(file, map, drawn(), draw, damage);
    }
}

void damageDrawn(QByteArray& file, const PageMap& map, Draw& draw, Damage& damage) {
    damageOfKind(DamageKind(draw.below(quint32(DamageKind::Kinds))), file, map, draw, damage);
}

QByteArray drawnOn(const PageMap& map, DamageKind kind, int page, const QByteArray& rest) {
    const std::vector<int> pages = targets(map, kind);
    const auto at = std::find(pages.begin(), pages.end(), page);
    if (at == pages.end()) return {};
    return drawing(quint32(kind), quint32(DamageKind::Kinds)) +
           drawing(quint32(at - pages.begin()), quint32(pages.size())) + rest;
}

} // namespace testkit
