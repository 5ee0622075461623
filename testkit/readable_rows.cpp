/*
 * Tells which rows of a damaged copy can still be read, without interpreting the copy's own cells.
 * PagesAsRead lays the committed frames of a -wal over the file's pages; RowPlaces::of takes the
 * undamaged database apart into leaves, rowids and further pages. readableRows and
 * definitionsWhole then only compare bytes between the undamaged pages and the damaged ones.
 */
#include "testkit/readable_rows.h"

#include "testkit/page_bytes.h"

#include <optional>

namespace testkit {
namespace {

constexpr int kFileHeader = 100;

// The cells of a table's leaf, as SQLite's file format lays them out; the further pages read from `pages`.
std::vector<RowPlaces::Cell> cellsOf(const QByteArray& page, int number, const PagesAsRead& pages,
                                     int usable) {
    std::vector<RowPlaces::Cell> cells;
    // Page 1 starts with the file's header, so its tree header comes 100 bytes later; the cell
    // offsets still count from the start of the page.
    const int header = number == 1 ? kFileHeader : 0;
    const int count = int(bigEndian(page, header + 3, 2));
    for (int i = 0; i < count; ++i) {
        qsizetype at = bigEndian(page, header + 8 + 2 * i, 2);
        const std::optional<qint64> size = varint(page, at);
        const std::optional<qint64> rowid = varint(page, at);
        if (!size || !rowid) continue;
        RowPlaces::Cell cell{*rowid, {}};
        // The most and the least a leaf keeps of a row that spills over: with 4096 usable bytes,
        // 4061 and 489.
        const qint64 most = usable - 35, least = (usable - 12) * 32 / 255 - 23;
        if (*size > most) {
            const qint64 k = least + (*size - least) % (usable - 4);
            // With 4096 usable bytes, a row of 5000 gives k = 489 + 4511 % 4092 = 908, which stays
            // local and leaves 4092, one further page. A row of 4500 gives k = 4500, above 4061,
            // so 489 stay and 4011 go on.
            const qint64 local = k <= most ? k : least;
            quint32 next = bigEndian(page, at + local, 4);
            // The bytes left bound the walk, so a chain that loops still ends; a next page of 0 or
            // 1 ends it too.
            for (qint64 left = *size - local; left > 0 && next > 1; left -= usable - 4) {
                cell.further.push_back(int(next));
                next = bigEndian(pages.page(int(next)), 0, 4);
            }
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

// The page's bytes past the file's header, for the first.
QByteArray body(const PagesAsRead& pages, int number) {
    const QByteArray page = pages.page(number);
    return number == 1 ? page.mid(kFileHeader) : page;
}

} // namespace

PagesAsRead::PagesAsRead(QByteArray file, const QByteArray& wal, int pageSize)
    : file_(std::move(file)), pageSize_(pageSize), count_(int(file_.size() / pageSize)) {
    // Frames of a commit count once the frame that ends it is read.
    std::map<int, QByteArray> pending;
    // A -wal has a header of 32 bytes, then frames of 24 bytes and a page each; a last frame cut
    // short is not read.
    for (qsizetype at = 32; at + 24 + pageSize <= wal.size(); at += 24 + pageSize) {
        const int number = int(bigEndian(wal, at, 4));
        pending[number] = wal.mid(at + 24, pageSize);
        // The second number of a frame is the database's size in pages when the frame ends a
        // commit, and 0 otherwise. Frames after the last commit stay in `pending` and are dropped
        // with it.
        if (const int after = int(bigEndian(wal, at + 4, 4)); after > 0) {
            for (auto& [page, bytes] : pending) fromWal_[page] = std::move(bytes);
            pending.clear();
            count_ = after;
        }
    }
}

QByteArray PagesAsRead::page(int number) const {
    if (const auto frame = fromWal_.find(number); frame != fromWal_.end()) return frame->second;
    if (number < 1 || number > count_) return {};
    const QByteArray bytes = file_.mid(qsizetype(number - 1) * pageSize_, pageSize_);
    // A page the file holds only in part counts as not there.
    return bytes.size() == pageSize_ ? bytes : QByteArray();
}

RowPlaces RowPlaces::of(const PagesAsRead& pages, const std::map<int, QString>& owner,
                        const std::map<QString, QString>& tableOf, int usable) {
    RowPlaces places;
    for (const auto& [number, name] : owner) {
        if (name == QLatin1String("sqlite_schema")) {
            places.definitions.insert(number);
            continue;
        }
        const QByteArray page = pages.page(number);
        // Leaves out the pages of indexes and, by the first byte, those that are not table leaves
        // (13). A further page starts with the number of the next one, whose high byte would be 13
        // only from page 218103808 on.
        if (tableOf.at(name) != name || page.isEmpty() || quint8(page[0]) != 13) continue;
        places.leaves.push_back({name, number, page, cellsOf(page, number, pages, usable)});
    }
    return places;
}

std::map<QString, std::set<qint64>> readableRows(const RowPlaces& places, const PagesAsRead& pristine,
                                                 const PagesAsRead& damaged) {
    std::set<QByteArray> standing;
    // Page 1 is left out, being the root of the definitions and no leaf of another table.
    for (int number = 2; number <= damaged.count(); ++number) standing.insert(damaged.page(number));
    // Two leaves alike (of two tables of one shape and the same rows) stand for each other only where they are.
    std::map<QByteArray, int> alike;
    for (const RowPlaces::Leaf& leaf : places.leaves) ++alike[leaf.bytes];
    std::map<QString, std::set<qint64>> readable;
    for (const RowPlaces::Leaf& leaf : places.leaves) {
        if (alike[leaf.bytes] > 1 ? damaged.page(leaf.number) != leaf.bytes : !standing.count(leaf.bytes))
            continue;
        for (const RowPlaces::Cell& cell : leaf.cells) {
            bool whole = true;
            // A further page must stand at its own number, unlike the leaf, because the row's
            // chain reaches it by that number.
            for (const int further : cell.further)
                whole = whole && damaged.page(further) == pristine.page(further);
            if (whole) readable[leaf.table].insert(cell.rowid);
        }
    }
    return readable;
}

bool definitionsWhole(const RowPlaces& places, const PagesAsRead& pristine, const PagesAsRead& damaged) {
    for (const int number : places.definitions)
        if (body(damaged, number) != body(pristine, number)) return false;
    return true;
}

} // namespace testkit
