/*
 * Holds the entries read from a database's index pages in a temporary table, so that rows can be
 * checked against them by rowid. Each index is loaded first, then loaded() prepares the lookup
 * that of() runs and that held() and tally() rely on. tally() counts how often each index agrees
 * with rows, and settle() withdraws trust by those counts, which the later answers respect. An
 * index's position in indexes_ is the id its entries are stored under, so that order must not
 * change.
 */
#include "index_entries.h"

#include "rebuild.h"
#include "schema_changes.h"
#include "sqlite_handle.h"

#include <cstring>

namespace dao::detail {
namespace {

// A key as one blob that compares byte for byte: each value its kind, then its bits or its bytes.
QByteArray encoded(const std::vector<StoredValue>& values) {
    // The length before a text or blob marks where it ends: a three-byte text takes 1 + 8 + 3 = 12
    // bytes, and the keys ("ab", "c") and ("a", "bc") stay different. A real is copied bit for
    // bit, so decoded() gives back exactly the same number.
    QByteArray bytes;
    for (const StoredValue& v : values) {
        bytes += char(v.kind);
        qint64 bits = v.integer;
        if (v.kind == StoredValue::Kind::Real) std::memcpy(&bits, &v.real, sizeof bits);
        if (v.kind == StoredValue::Kind::Text || v.kind == StoredValue::Kind::Blob) bits = v.bytes.size();
        bytes += QByteArray(reinterpret_cast<const char*>(&bits), sizeof bits);
        if (v.kind == StoredValue::Kind::Text || v.kind == StoredValue::Kind::Blob) bytes += v.bytes;
    }
    return bytes;
}

std::vector<StoredValue> decoded(const QByteArray& bytes) {
    std::vector<StoredValue> values;
    for (qsizetype at = 0; at + 1 + qsizetype(sizeof(qint64)) <= bytes.size();) {
        StoredValue v;
        v.kind = StoredValue::Kind(bytes[at]);
        qint64 bits = 0;
        std::memcpy(&bits, bytes.constData() + at + 1, sizeof bits);
        at += 1 + qsizetype(sizeof bits);
        if (v.kind == StoredValue::Kind::Real)
            std::memcpy(&v.real, &bits, sizeof bits);
        else if (v.kind == StoredValue::Kind::Text || v.kind == StoredValue::Kind::Blob) {
            v.bytes = bytes.mid(at, bits);
            at += bits;
        } else if (v.kind == StoredValue::Kind::Integer)
            v.integer = bits;
        values.push_back(std::move(v));
    }
    return values;
}

} // namespace

std::vector<StoredValue> keyIn(const std::vector<StoredValue>& values, const std::vector<int>& positions) {
    std::vector<StoredValue> key;
    // SQLite may store a row with fewer values than its table has columns, so a position past the
    // end gives a default value instead of reading outside the row.
    for (const int at : positions)
        key.push_back(std::size_t(at) < values.size() ? values[std::size_t(at)] : StoredValue{});
    return key;
}

IndexEntries::IndexEntries(const Handle& into, QString database)
    : into_(into), database_(std::move(database)) {
    if (into_.exec(
            QStringLiteral("PRAGMA temp_store = FILE; CREATE TEMP TABLE entry(idx INTEGER, rid INTEGER, "
                           "key BLOB)")) != SQLITE_OK)
        fail();
}

IndexEntries::~IndexEntries() = default;

// The code comes from the connection's latest call, so this must run before another statement is
// tried on it.
void IndexEntries::fail() const {
    raiseRemakeFailure(sqlite3_extended_errcode(into_.db()), database_);
}

void IndexEntries::load(const PageFile& file, const Tree& tree, int table, const QString& name,
                        const std::vector<int>& positions, const std::vector<Column>& columns, bool partial) {
    const int id = int(indexes_.size());
    // A partial index leaves rows out by design, so it never counts as whole: its lack of an entry
    // says nothing about a lost row.
    indexes_.push_back({table, name, positions, tree.whole && !partial});
    const Statement insert(into_, QStringLiteral("INSERT INTO temp.entry VALUES (?, ?, ?)"));
    for (const quint32 number : tree.pages) {
        const std::optional<TreePage> page = file.page(number);
        if (!page) continue;
        for (const PageRow& entry : page->rows) {
            // An entry is its key, then the rowid of its row.
            bool fits = entry.values.size() == positions.size() + 1 &&
                        entry.values.back().kind == StoredValue::Kind::Integer;
            for (std::size_t k = 0; fits && k < positions.size(); ++k)
                fits = TableShapes::fit(columns[std::size_t(positions[k])], entry.values[k]) == 2;
            // One entry that does not fit is skipped and costs the index its wholeness, but the
            // entries that fit are still stored and compared.
            if (!fits) {
                indexes_.back().whole = false;
                continue;
            }
            const QByteArray key = encoded({entry.values.begin(), entry.values.end() - 1});
            sqlite3_bind_int(insert.get(), 1, id);
            sqlite3_bind_int64(insert.get(), 2, entry.rowid);
            // SQLITE_STATIC makes SQLite read the key's own memory, so the key has to live until
            // the step below is done.
            sqlite3_bind_blob(insert.get(), 3, key.constData(), int(key.size()), SQLITE_STATIC);
            const int rc = insert.step();
            sqlite3_reset(insert.get());
            if (rc != SQLITE_DONE) fail();
        }
    }
}

void IndexEntries::loaded() {
    // Built once after the loads, so that the inserts do not have to maintain it.
    if (!into_.run(QStringLiteral("CREATE INDEX temp.entry_rid ON entry(rid, idx)"))) fail();
    lookup_ =
        std::make_unique<Statement>(into_, QStringLiteral("SELECT idx, key FROM temp.entry WHERE rid = ?"));
    if (!*lookup_) fail();
}

std::vector<IndexEntries::Entry> IndexEntries::of(int table, qint64 rowid) {
    std::vector<Entry> found;
    // A table without indexes returns here, before lookup_ is touched; for any other table
    // loaded() must have run.
    if (std::none_of(indexes_.begin(), indexes_.end(), [&](const Index& i) { return i.table == table; }))
        return found;
    sqlite3_stmt* lookup = lookup_->get();
    sqlite3_bind_int64(lookup, 1, rowid);
    while (sqlite3_step(lookup) == SQLITE_ROW) {
        const int id = sqlite3_column_int(lookup, 0);
        const Index& index = indexes_[std::size_t(id)];
        // Rowids repeat between tables: rowid 7 finds the entries of row 7 in each of them, and
        // the other tables' entries are dropped here.
        if (index.table != table || !index.trusted) continue;
        const QByteArray key(static_cast<const char*>(sqlite3_column_blob(lookup, 1)),
                             sqlite3_column_bytes(lookup, 1));
        // The entry points into indexes_, so it must not be kept across another load(), which may
        // move the elements.
        found.push_back({id, &index.name, &index.positions, decoded(key)});
    }

    // Without the reset, the next call could not bind another rowid to this statement.
    sqlite3_reset(lookup);
    return found;
}

bool IndexEntries::held(int table, qint64 rowid, const std::vector<StoredValue>& values) {
    // By one index alone a short key shared by the rows of several tables would tell nothing.
    bool agrees = false;
    // A single disagreeing entry refuses the row, and a row with no trusted entry is not held
    // either.
    for (const Entry& entry : of(table, rowid)) {
        if (entry.key != keyIn(values, *entry.positions)) return false;
        agrees = true;
    }
    return agrees;
}

bool IndexEntries::wholeIndex(int table) const {
    return std::any_of(indexes_.begin(), indexes_.end(),
                       [&](const Index& i) { return i.table == table && i.whole && i.trusted; });
}

void IndexEntries::tally(int table, const std::vector<PageRow>& rows) {
    for (const PageRow& row : rows)
        for (const Entry& entry : of(table, row.rowid)) {
            Index& index = indexes_[std::size_t(entry.id)];
            // of() passes over indexes that have lost trust, so their counts stop growing once
            // settle() has run.
            ++(entry.key == keyIn(row.values, *entry.positions) ? index.agree : index.disagree);
        }
}

void IndexEntries::settle() {
    // A tie keeps the trust: 3 against 3 stays, 4 disagreeing against 3 goes. An index with
    // nothing counted also stays trusted.
    for (Index& index : indexes_)
        if (index.disagree > index.agree) index.trusted = false;
}

qint64 IndexEntries::missing(int table, const QString& name) {
    // -1 means that no whole, trusted index could tell, unlike 0, which means that no entry lacks
    // its row. The rows must already be in the main table under their original rowids.
    qint64 most = -1;
    for (std::size_t id = 0; id < indexes_.size(); ++id) {
        if (indexes_[id].table != table || !indexes_[id].whole || !indexes_[id].trusted) continue;
        const Statement count(into_,
                              QStringLiteral("SELECT count(*) FROM temp.entry AS e WHERE e.idx = ? AND NOT "
                                             "EXISTS (SELECT 1 FROM main.%1 WHERE rowid = e.rid)")
                                  .arg(quoted(name)));
        sqlite3_bind_int(count.get(), 1, int(id));
        if (count.step() != SQLITE_ROW) fail();
        // The largest count is taken, not the sum, because one lost row can be missing from
        // several indexes: counts of 2 and 5 give 5.
        most = std::max<qint64>(most, sqlite3_column_int64(count.get(), 0));
    }
    return most;
}

} // namespace dao::detail
