/*
 * Steps through one SQLite table with short, limited selects, so no statement stays open between
 * moves. A move turns the current key and rowid into a condition, fetch runs it, the first row
 * becomes current_ and the others wait in ahead_. Rows read ahead are reused only while
 * generation() still equals the value stored with them; placings and the count also need an equal
 * dataVersion(). The chosen index supplies the key columns and order texts behind these selects,
 * so changing it drops what was built from them. Field values are reached through freshRow, which
 * rereads the record when generation() has moved.
 */
#include "table_cursor.h"

#include "connection.h"
#include "schema_changes.h"
#include "table_writer.h"
#include "values.h"

#include <algorithm>

namespace dao::detail {
namespace {

// Upper bound for the doubling in moveBy: one long walk fetches 8, 16, 32, 64, 128 and then 256
// rows at a time.
constexpr int MaxBatch = 256;

// Key columns with the values of a position; the rowid closes every key so positions are total.
struct KeyPart {
    QString column;
    rt::Variant value;
};

QString join(const QStringList& parts, const char* separator) {
    return parts.join(QLatin1String(separator));
}

} // namespace

TableCursor::TableCursor(std::shared_ptr<Connection> connection, std::shared_ptr<const TableSchema> schema,
                         Attached attached)
    : Cursor(std::move(connection)), schema_(std::move(schema)), attached_(std::move(attached)),
      table_(quoted(schema_->name)), schemaName_("main") {
    // For an attached file the table name gets the schema as prefix, and the attachment is counted
    // as in use until close() gives it back.
    if (attached_.file) {
        table_ = attached_.schema + u'.' + table_;
        schemaName_ = attached_.schema.toUtf8();
        connection_->useAttachment(attached_.schema, 1);
    }
    for (const auto& f : schema_->fields) types_.push_back(f.type);
    asked_.assign(types_.size(), 0);
    // Must run before byRowid_ is built: selected_ is still empty here, so columns_ lists every
    // field. byRowid_ keeps that full list when narrow() later shortens columns_.
    selectColumns();
    // A record read by its rowid is read whole.
    byRowid_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?").arg(columns_, table_);
    countAll_ = QStringLiteral("SELECT count(*) FROM %1").arg(table_);
    file().useTable(schema_->name, 1);
    registered_ = true;
    // orderUp_ is still empty at this point, so onIndex() answers false even for no index, and the
    // plain rowid order really gets built.
    chooseIndex(nullptr);
}

TableCursor::~TableCursor() {
    close();
}

// May run more than once, since the destructor calls it too: registered_ makes sure that the use
// counts raised in the constructor are lowered a single time.
void TableCursor::close() {
    if (registered_) {
        file().useTable(schema_->name, -1);
        if (attached_.file) connection_->useAttachment(attached_.schema, -1);
    }
    registered_ = false;
    ahead_.clear();
}

std::unique_ptr<Cursor> TableCursor::clone() {
    auto copy = std::make_unique<TableCursor>(connection_, schema_, attached_);
    copy->chooseIndex(index_ ? &*index_ : nullptr);
    // Bookmarks carry the family, and setBookmark refuses any other, so sharing it lets a bookmark
    // of one cursor be used on its clone.
    copy->family_ = family_;
    // A clone starts without a current record.
    copy->bof_ = copy->eof_ = false;
    return copy;
}

QString TableCursor::index() const {
    return index_ ? index_->name : QString();
}

// Tells whether the order texts in place already serve this index. The name alone is not enough,
// because an index of the same name can have other fields or other Null rules, and the selects
// depend on those.
bool TableCursor::onIndex(const IndexSchema* index) const {
    if (orderUp_.isEmpty()) return false; // nothing made yet
    if (!index || !index_) return !index && !index_;
    return index->name == index_->name && index->fields == index_->fields &&
           index->primary == index_->primary && index->required == index_->required &&
           index->ignoreNulls == index_->ignoreNulls;
}

void TableCursor::chooseIndex(const IndexSchema* index) {
    // Done even when the index stays the same: setIndex then goes back to the first record, and
    // rows read ahead of the old position would not follow it.
    ahead_.clear();
    // The same index again keeps the selects made for it and the rows last read through it.
    if (onIndex(index)) return;
    index_.reset();
    keyFields_.clear();
    keyColumns_.clear();
    QStringList up, down, visible;
    if (index) {
        // A copy, since the caller's pointer leads into a catalog table that setIndex holds only
        // for the length of its call.
        index_ = *index;
        for (const QString& f : index->fields) {
            keyFields_.push_back(schema_->fieldIndex(f));
            keyColumns_ << quoted(f);
            up << quoted(f);
            down << quoted(f) + QStringLiteral(" DESC");
            visible << quoted(f) + QStringLiteral(" IS NOT NULL");
        }
        // Decides in compareKey whether a backward condition may use the short row-value form.
        // Without an index the old value stays, which does no harm because compareKey also tests
        // for empty keyFields_.
        keyHasNulls_ = !(index->primary || index->required);
        // The key of every record read is needed to go on from it.
        if (!selected_.empty()) {
            for (int f : keyFields_) selected_[std::size_t(f)] = 1;
            selectColumns();
        }
    }
    // The order has to end in rowid just as the conditions of afterCurrent do. Among records with
    // equal keys, a move would otherwise skip some or return others twice.
    up << QStringLiteral("rowid");
    down << QStringLiteral("rowid DESC");
    orderUp_ = join(up, ",");
    orderDown_ = join(down, ",");
    // Records whose key holds a Null are not in an index that ignores Nulls.
    visible_ = index && index->ignoreNulls ? join(visible, " AND ") : QString();
    // Everything cleared from here on was made for the former key columns, order or filter. The
    // placings go too, as "first" under another index is another record.
    selects_.clear();
    equalKeys_.clear();
    lastSelect_ = {};
    placings_.clear();
}

void TableCursor::setIndex(const QString& name) {
    cancelUpdate();
    if (name.isEmpty()) {
        chooseIndex(nullptr);
    } else {
        // The index is looked up in the catalog's present table and not in schema_, so one that
        // schema_ does not list can still be chosen. An unknown name raises before the order
        // changes.
        auto fresh = file().catalog().table(schema_->name);
        const IndexSchema* found = fresh ? fresh->index(name) : nullptr;
        if (!found) rt::raise(3015, {name});
        chooseIndex(found);
    }
    // The new order starts on its first record.
    start();
}

// An empty table is no error here: both bof_ and eof_ stay true and nothing is raised, whereas
// moveFirst raises 3021.
void TableCursor::start() {
    onRow_ = false;
    bof_ = eof_ = true;
    // Kept apart from "first" because this read holds one row, while "first" holds up to eight
    // that also fill ahead_.
    const QString read = QStringLiteral("start");
    if (const auto* rows = placed(read, {})) {
        if (!rows->empty()) land(rows->front());
        return;
    }
    auto rows = fetch({}, true, 1);
    if (!rows.empty()) land(rows.front());
    remember(read, {}, std::move(rows));
}

std::int64_t TableCursor::dataVersion() const {
    return std::int64_t(connection_->fileVersion(schemaName_.constData()));
}

std::uint64_t TableCursor::generation() const {
    // Both only grow, so their sum moves whenever either does.
    return connection_->generation() + (attached_.file ? attached_.file->generation() : 0);
}

// Compares only Nulls and texts by value. Two numbers would pass as equal whatever they are, which
// cannot happen because remember() stores no key holding one, and a number never matches a stored
// text or Null.
bool TableCursor::Placing::by(const QString& kind, const std::vector<rt::Variant>& values) const {
    if (read != kind || key.size() != values.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i].isNull() != values[i].isNull() || key[i].isString() != values[i].isString()) return false;
        if (key[i].isString() && key[i].toString() != values[i].toString()) return false;
    }
    return true;
}

// The pointer leads into placings_ and is good only until the next remember(), chooseIndex() or
// stale lookup; moveToEnd therefore copies the rows. The file's version is asked for only once an
// entry matches.
const std::vector<TableCursor::Row>* TableCursor::placed(const QString& read,
                                                         const std::vector<rt::Variant>& key) {
    if (placings_.empty()) return nullptr;
    // A write through this connection since makes them all stale: none is compared.
    if (placingsGeneration_ != generation()) {
        placings_.clear();
        return nullptr;
    }
    const auto it =
        std::find_if(placings_.begin(), placings_.end(), [&](const Placing& p) { return p.by(read, key); });
    if (it == placings_.end()) return nullptr;
    if (placingsDataVersion_ != dataVersion()) {
        placings_.clear();
        return nullptr;
    }
    return &it->rows;
}

void TableCursor::remember(const QString& read, std::vector<rt::Variant> key, std::vector<Row> rows) {
    for (const rt::Variant& value : key)
        if (!value.isString() && !value.isNull()) return;
    const std::uint64_t writes = generation();
    const std::int64_t version = dataVersion();
    // All entries share one pair of versions, so a new pair empties the list before the entry is
    // added. With an unchanged pair, an older entry for the same read is replaced.
    if (writes != placingsGeneration_ || version != placingsDataVersion_) {
        placings_.clear();
        placingsGeneration_ = writes;
        placingsDataVersion_ = version;
    } else {
        std::erase_if(placings_, [&](const Placing& p) { return p.by(read, key); });
    }
    // Entries are in the order they were added, so the front one is the oldest: a ninth read
    // pushes out the first.
    if (placings_.size() >= MaxPlacings) placings_.erase(placings_.begin());
    placings_.push_back({read, std::move(key), std::move(rows)});
}

// Needs the key fields to be among those read for the row, which chooseIndex and narrow see to by
// selecting them. Without an index the key is empty and the rowid alone gives the position.
std::vector<rt::Variant> TableCursor::keyOf(const Row& row) const {
    std::vector<rt::Variant> key;
    for (int f : keyFields_) key.push_back((*row.values)[std::size_t(f)]);
    return key;
}

// Builds the condition for records on one side of a key, in index order. Strict leaves out records
// equal to the key. The key may be shorter than the index, as in a seek on its first field: then
// only those columns are compared. withRowid adds the current record's rowid and so needs a
// position.
TableCursor::Condition TableCursor::compareKey(const std::vector<rt::Variant>& key, bool forward, bool strict,
                                               bool withRowid) const {
    std::vector<KeyPart> parts;
    for (std::size_t i = 0; i < key.size(); ++i) parts.push_back({keyColumns_[qsizetype(i)], key[i]});
    if (withRowid)
        parts.push_back({QStringLiteral("rowid"), rt::Variant(static_cast<double>(current_.rowid))});
    Condition c;
    if (parts.empty()) {
        c.sql = strict ? QStringLiteral("0") : QStringLiteral("1");
        return c;
    }
    bool anyNull = false;
    for (const auto& p : parts) anyNull = anyNull || p.value.isNull();
    // Row values let SQLite seek the index directly; they only see non-Null keys, so Nulls (which sort
    // first) need the spelled-out form when they can be on the near side.
    if (!anyNull && (forward || !keyHasNulls_ || keyFields_.empty())) {
        // For a key A='b' and rowid 7 going forward this gives (A,rowid)>(?,?). Records with a
        // Null in A drop out of the comparison, which is right going forward, as they sort before
        // 'b'.
        QStringList columns, marks;
        for (const auto& p : parts) {
            columns << p.column;
            marks << QStringLiteral("?");
            c.values.push_back(p.value);
        }
        const QString op = forward ? (strict ? ">" : ">=") : (strict ? "<" : "<=");
        c.sql = parts.size() == 1
                    ? columns[0] + op + QStringLiteral("?")
                    : QStringLiteral("(%1)%2(%3)").arg(join(columns, ","), op, join(marks, ","));
        return c;
    }
    // One alternative for each column that can decide the order: the columns before it are equal
    // and it lies beyond. Going back from A='b', rowid 7, that is A below 'b' or Null, or else A
    // equal to 'b' and rowid below 7, with 'b', 'b' and 7 bound. Going forward from A Null it is A
    // not Null, or else A Null and rowid above 7.
    QStringList alternatives;
    for (std::size_t i = 0; i <= parts.size(); ++i) {
        // The last round has every column equal and adds the key itself, which only the non-strict
        // comparisons want.
        if (i == parts.size() && strict) break;
        QStringList terms;
        std::vector<rt::Variant> values;
        for (std::size_t j = 0; j < i; ++j) {
            if (parts[j].value.isNull()) {
                terms << parts[j].column + QStringLiteral(" IS NULL");
            } else {
                terms << parts[j].column + QStringLiteral("=?");
                values.push_back(parts[j].value);
            }
        }
        if (i < parts.size()) {
            const auto& p = parts[i];
            if (forward) {
                if (p.value.isNull()) {
                    terms << p.column + QStringLiteral(" IS NOT NULL");
                } else {
                    terms << p.column + QStringLiteral(">?");
                    values.push_back(p.value);
                }
            } else {
                // Skips just this alternative; later columns can still decide. If none remains, as
                // in a seek for "<" Null, the condition becomes 0 and finds nothing.
                if (p.value.isNull()) continue; // nothing sorts before Null
                terms << QStringLiteral("(%1<? OR %1 IS NULL)").arg(p.column);
                values.push_back(p.value);
            }
        }
        alternatives << (terms.isEmpty() ? QStringLiteral("1") : '(' + join(terms, " AND ") + ')');
        c.values.insert(c.values.end(), values.begin(), values.end());
    }
    // The outer brackets matter: selectFor and absolutePosition append further terms with AND,
    // which would otherwise bind to the last alternative alone.
    c.sql = alternatives.isEmpty() ? QStringLiteral("0") : '(' + join(alternatives, " OR ") + ')';
    return c;
}

TableCursor::Condition TableCursor::afterCurrent(bool forward) const {
    return compareKey(keyOf(current_), forward, true, true);
}

// The reference returned is good until the next call or until lastSelect_ is reset. A match also
// needs a text that is not empty, so a freshly reset entry never counts as a hit.
const QString& TableCursor::selectSql(const QString& where, bool forward, int limit) {
    // A cursor mostly asks the same read again: its text is kept apart from the others.
    if (lastSelect_.where == where && lastSelect_.forward == forward && lastSelect_.limit == limit &&
        !lastSelect_.sql.isEmpty())
        return lastSelect_.sql;
    lastSelect_ = {where, forward, limit, selectFor(where, forward, limit)};
    return lastSelect_.sql;
}

QString TableCursor::selectFor(const QString& where, bool forward, int limit) {
    // The direction and limit end the key, so an unconditional forward read of 8 rows is kept
    // under ">8" and its backward twin under "<8".
    const QString key = where + QLatin1Char(forward ? '>' : '<') + QString::number(limit);
    auto it = selects_.constFind(key);
    if (it != selects_.cend()) return it.value();
    QStringList filters;
    if (!where.isEmpty()) filters << where;
    if (!visible_.isEmpty()) filters << visible_;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT %5")
            .arg(columns_, table_,
                 filters.isEmpty() ? QString() : QStringLiteral(" WHERE ") + join(filters, " AND "),
                 forward ? orderUp_ : orderDown_)
            .arg(limit);
    return selects_.insert(key, sql).value();
}

void TableCursor::selectColumns() {
    // Written in one piece: every table opened makes the list of its fields, some of them a hundred long.
    qsizetype length = 5;
    // Three more characters per field leave room for the comma and the quotes. This only reserves
    // space, so a longer text still fits.
    for (const auto& f : schema_->fields) length += f.name.size() + 3;
    columns_.clear();
    columns_.reserve(length);
    columns_ += QLatin1String("rowid");
    for (std::size_t i = 0; i < schema_->fields.size(); ++i) {
        if (!selected_.empty() && !selected_[i]) continue;
        columns_ += u',';
        appendQuoted(columns_, schema_->fields[i].name);
    }
    // The kept selects contain the old column list. Running one would return columns that no
    // longer agree with the selected_ mask given to readRow.
    selects_.clear();
    lastSelect_ = {};
}

// With fields 0 and 3 asked for and field 1 in the index, later selects read rowid and fields 0, 1
// and 3. When every field is wanted selected_ stays empty, which already means all of them.
void TableCursor::narrow() {
    std::vector<char> chosen = asked_;
    for (int f : keyFields_) chosen[std::size_t(f)] = 1;
    if (std::all_of(chosen.begin(), chosen.end(), [](char c) { return c != 0; })) return;
    selected_ = std::move(chosen);
    selectColumns();
}

void TableCursor::widen(std::size_t field) {
    if (selected_.empty() || selected_[field]) return;
    selected_[field] = 1;
    selectColumns();
}

std::vector<TableCursor::Row> TableCursor::fetch(const Condition& where, bool forward, int limit) {
    // Has to come before the select is built, so that its text and the mask used for its rows
    // agree. The fourth fetch is thus the first narrow one. reads_ then moves past the limit, so
    // narrowing is tried only once.
    if (selected_.empty() && ++reads_ == ReadsBeforeNarrowing) narrow();
    Query q(*connection_, selectSql(where.sql, forward, limit));
    q.bindAll(where.values);
    std::vector<Row> rows;
    while (q.step()) rows.push_back(readRow(q, selected_.empty() ? nullptr : &selected_));
    return rows;
}

std::optional<TableCursor::Row> TableCursor::fetchRowid(std::int64_t rowid) {
    Query q(*connection_, byRowid_);
    q.bindInt64(1, rowid);
    if (!q.step()) return std::nullopt;
    return readRow(q, nullptr);
}

// The rowid is column 0 in both kinds of select, so the fields start at column 1. The mask must be
// the one the select was made with; null stands for all fields.
TableCursor::Row TableCursor::readRow(const Query& q, const std::vector<char>* selected) const {
    return {q.int64(0), std::make_shared<const StoredRow>(q.handle(), 1, types_, selected)};
}

void TableCursor::land(const Row& row) {
    current_ = row;
    currentGeneration_ = generation();
    onRow_ = true;
    deleted_ = false;
    bof_ = eof_ = false;
}

void TableCursor::leaveRecord() {
    cancelUpdate();
    noMatch_ = false;
}

void TableCursor::moveFirst() {
    moveToEnd(true);
}

void TableCursor::moveLast() {
    moveToEnd(false);
}

// Going to the last record reads in descending order, so the rows kept in ahead_ are those before
// it and serve movePrevious.
void TableCursor::moveToEnd(bool first) {
    leaveRecord();
    ahead_.clear();
    batch_ = 8;
    const QString read = first ? QStringLiteral("first") : QStringLiteral("last");
    const auto* kept = placed(read, {});
    const std::vector<Row> rows = kept ? *kept : fetch({}, first, batch_);
    if (!kept) remember(read, {}, rows);
    if (rows.empty()) {
        onRow_ = false;
        bof_ = eof_ = true;
        rt::raise(3021);
    }
    land(rows.front());
    ahead_.assign(rows.begin() + 1, rows.end());
    aheadForward_ = first;
    aheadGeneration_ = generation();
}

void TableCursor::moveBy(bool forward) {
    leaveRecord();
    if (!onRow_) {
        // Past either end there is no current key to go on from: a step back into the table starts
        // at that end again. After a failed seek neither flag is set, so a move raises 3021.
        if (forward && bof_ && !eof_) return moveFirst();
        if (!forward && eof_ && !bof_) return moveLast();
        rt::raise(3021);
    }
    if (!deleted_ && currentGeneration_ != generation()) {
        // Another write since: go on from the record's present key (or from its last key if it is gone).
        try {
            freshRow();
        } catch (const rt::Error&) {
        }
    }
    if (!ahead_.empty() && aheadForward_ == forward && aheadGeneration_ == generation()) {
        land(ahead_.front());
        ahead_.pop_front();
        return;
    }
    // Reached when the rows ahead are used up, were read in the other direction or are older than
    // a write. The current key and rowid are enough to query for what follows.
    ahead_.clear();
    auto rows = fetch(afterCurrent(forward), forward, batch_);
    batch_ = std::min(batch_ * 2, MaxBatch);
    if (rows.empty()) {
        onRow_ = false;
        // Only the end that was walked past is flagged, which lets the opposite move return to the
        // last or first record.
        bof_ = !forward;
        eof_ = forward;
        return;
    }
    land(rows.front());
    ahead_.assign(rows.begin() + 1, rows.end());
    aheadForward_ = forward;
    aheadGeneration_ = generation();
}

void TableCursor::moveNext() {
    // Checked before moveBy, whose leaveRecord would already have cancelled a pending update.
    if (eof_ && !onRow_) rt::raise(3021);
    moveBy(true);
}

void TableCursor::movePrevious() {
    if (bof_ && !onRow_) rt::raise(3021);
    moveBy(false);
}

void TableCursor::seek(const QString& comparison, const std::vector<rt::Variant>& key) {
    leaveRecord();
    if (!index_) rt::raise(3019);
    // Between one value and as many as the index has fields; a shorter key compares the leading
    // fields only.
    if (key.empty() || key.size() > keyFields_.size()) rt::raise(3001);
    std::vector<rt::Variant> values;
    for (std::size_t i = 0; i < key.size(); ++i)
        values.push_back(convertForField(key[i], schema_->fields[std::size_t(keyFields_[i])].type));

    const QString op = comparison.trimmed();
    ahead_.clear();
    batch_ = 8;
    if (const auto* rows = placed(op, values)) return placeBySeek(*rows);
    Condition where;
    bool forward = true;
    // Nulls go into the bit mask and not into the bound values, since a comparison with =NULL is
    // never true in SQL.
    if (op == QLatin1String("=")) {
        std::uint32_t nulls = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].isNull())
                nulls |= 1u << i;
            else
                where.values.push_back(values[i]);
        }
        where.sql = equalKey(values.size(), nulls);
    } else if (op == QLatin1String(">=") || op == QLatin1String(">")) {
        where = compareKey(values, true, op == QLatin1String(">"), false);
    } else if (op == QLatin1String("<=") || op == QLatin1String("<")) {
        where = compareKey(values, false, op == QLatin1String("<"), false);
        // Reading downwards with a limit of 1 lands on the nearest record at or below the key, not
        // on the first record of the index.
        forward = false;
    } else {
        rt::raise(3001);
    }
    auto rows = fetch(where, forward, 1);
    placeBySeek(rows);
    remember(op, std::move(values), std::move(rows));
}

const QString& TableCursor::equalKey(std::size_t fields, std::uint32_t nulls) {
    // The number of fields is in the upper half and the Null bits in the lower. Two fields with
    // the second Null give fields 2 and nulls 2, and the text tests the first with =? and the
    // second with IS NULL.
    const std::uint64_t form = (std::uint64_t(fields) << 32) | nulls;
    auto it = equalKeys_.constFind(form);
    if (it != equalKeys_.cend()) return it.value();
    QStringList terms;
    for (std::size_t i = 0; i < fields; ++i)
        terms << keyColumns_[qsizetype(i)] +
                     (nulls & (1u << i) ? QStringLiteral(" IS NULL") : QStringLiteral("=?"));
    return equalKeys_.insert(form, join(terms, " AND ")).value();
}

void TableCursor::placeBySeek(const std::vector<Row>& rows) {
    if (rows.empty()) {
        // No current record after a failed seek.
        noMatch_ = true;
        // Both end flags go false, so a failed seek can be told from an empty table or a walk past
        // the end.
        onRow_ = false;
        bof_ = eof_ = false;
        return;
    }
    land(rows.front());
}

// Counts the whole table, including records that an index ignoring Nulls hides from the moves.
long TableCursor::recordCount() {
    // Counting reads the whole table: the count stands until this connection or another one writes.
    const std::int64_t version = dataVersion();
    if (count_ >= 0 && countGeneration_ == generation() && countDataVersion_ == version)
        return count_;
    Query q(*connection_, countAll_);
    q.step();
    count_ = long(q.int64(0));
    countGeneration_ = generation();
    // Stores the version read before counting: a commit by another connection in between leaves it
    // out of date, so the next call counts again.
    countDataVersion_ = version;
    return count_;
}

// Counts the records before the current one in the present order, so the first is 0; without a
// current record it is -1. The filter for hidden records applies here, unlike in recordCount.
long TableCursor::absolutePosition() {
    if (!onRow_) return -1;
    const Condition before = afterCurrent(false);
    QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table_, before.sql);
    if (!visible_.isEmpty()) sql += QStringLiteral(" AND ") + visible_;
    Query q(*connection_, sql);
    q.bindAll(before.values);
    q.step();
    return long(q.int64(0));
}

// Returns a record that may hold only the selected fields; currentRow is the one that guarantees
// all of them. A reread brings the whole record, and a row found missing sets deleted_, so later
// calls raise at once.
const TableCursor::Row& TableCursor::freshRow() {
    if (!onRow_) rt::raise(3021);
    if (deleted_) rt::raise(3167);
    if (currentGeneration_ != generation()) {
        auto fresh = fetchRowid(current_.rowid);
        if (!fresh) {
            deleted_ = true;
            rt::raise(3167);
        }
        current_ = std::move(*fresh);
        currentGeneration_ = generation();
    }
    return current_;
}

const StoredRow& TableCursor::currentRow() {
    if (!freshRow().values->whole()) {
        auto whole = fetchRowid(current_.rowid);
        if (!whole) {
            deleted_ = true;
            rt::raise(3167);
        }
        current_ = std::move(*whole);
    }
    return *current_.values;
}

rt::Variant TableCursor::currentValue(int field) {
    const auto i = std::size_t(field);
    // Noted on every read, as narrow() picks its fields from these marks.
    asked_[i] = 1;
    if (const StoredRow& row = *freshRow().values; row.has(i)) return row[i];
    // Affects future selects only. Rows already in ahead_ still lack the field, so each of them is
    // read whole by currentRow when it is asked for.
    widen(i);
    return currentRow()[i];
}

std::int64_t TableCursor::currentRowid() {
    return freshRow().rowid;
}

Bookmark TableCursor::bookmark() {
    return {currentRowid(), family_};
}

// Raises before the position changes if the family differs or the record is gone, though a pending
// update is cancelled by then.
void TableCursor::setBookmark(const Bookmark& bookmark) {
    leaveRecord();
    if (bookmark.family != family_) rt::raise(3159);
    auto row = fetchRowid(bookmark.row);
    if (!row) rt::raise(3167);
    ahead_.clear();
    land(*row);
}

void TableCursor::remove() {
    // Taken first because it raises when there is no current record or it is already deleted,
    // before the update is cancelled.
    const std::int64_t rowid = currentRowid();
    cancelUpdate();
    deleteRow(*connection_, table_, rowid);
    // The position stays on the deleted record's key, so the next move goes on from there.
    deleted_ = true;
}

void TableCursor::added(std::int64_t, const std::vector<rt::Variant>&) {
    // The current record stays the one before AddNew.
}

// Nothing to do here: once generation() has moved, freshRow reads the record again when it is next
// used.
void TableCursor::edited(std::int64_t) {}

} // namespace dao::detail
