/*
 * Writes rows read from a damaged database into the tables made for them in the new file, and
 * keeps the account of what happened in each MadeTable's counters. write compares a row with the
 * entries read from the old indexes, which may replace a value, then inserts it and settles a
 * conflict by reading back the row already there. dropRepeatedKeys works on what the table holds
 * by then, so it has to follow the writes of that table. Statements used for each row are prepared
 * at first need and kept in the MadeTable.
 */
#include "remade_rows.h"

#include "rebuild.h"
#include "schema_changes.h"

#include <QStringList>

namespace dao::detail {
namespace {

void bind(sqlite3_stmt* stmt, int at, const StoredValue& value) {
    switch (value.kind) {
    case StoredValue::Kind::Null:
        sqlite3_bind_null(stmt, at);
        break;
    case StoredValue::Kind::Integer:
        sqlite3_bind_int64(stmt, at, value.integer);
        break;
    case StoredValue::Kind::Real:
        sqlite3_bind_double(stmt, at, value.real);
        break;
    case StoredValue::Kind::Text:
        // SQLITE_STATIC makes no copy, so the value must stay alive and unchanged until the
        // statement has been stepped. An empty QByteArray still gives a non-null pointer, so empty
        // text is bound as empty text, not as Null.
        sqlite3_bind_text(stmt, at, value.bytes.constData(), int(value.bytes.size()), SQLITE_STATIC);
        break;
    case StoredValue::Kind::Blob:
        sqlite3_bind_blob(stmt, at, value.bytes.constData(), int(value.bytes.size()), SQLITE_STATIC);
        break;
    }
}

StoredValue columnValue(sqlite3_stmt* stmt, int column) {
    StoredValue v;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        v.kind = StoredValue::Kind::Integer;
        v.integer = sqlite3_column_int64(stmt, column);
        break;
    case SQLITE_FLOAT:
        v.kind = StoredValue::Kind::Real;
        v.real = sqlite3_column_double(stmt, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        v.kind = sqlite3_column_type(stmt, column) == SQLITE_TEXT ? StoredValue::Kind::Text
                                                                  : StoredValue::Kind::Blob;
        // Text is taken as raw bytes too, so that bytes that are not valid text compare exactly.
        // They are copied because SQLite's pointer lasts only until the statement is stepped or
        // reset.
        v.bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
        break;
    default:
        break;
    }
    return v;
}

// The row's values against the table's: a value it has not is the column's Null.
bool sameRow(const std::vector<StoredValue>& stored, const std::vector<StoredValue>& values) {
    // A row of three values in a table of five columns matches only if the last two columns hold
    // Null.
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == (i < values.size() ? values[i] : StoredValue{}))) return false;
    return true;
}

} // namespace

QString shownValue(const StoredValue& value) {
    switch (value.kind) {
    case StoredValue::Kind::Null:
        return QStringLiteral("Nulo");
    case StoredValue::Kind::Integer:
        return QString::number(value.integer);
    case StoredValue::Kind::Real:
        // Fifteen digits show 0.1 as 0.1, where seventeen would show 0.10000000000000001.
        return QString::number(value.real, 'g', 15);
    case StoredValue::Kind::Text:
        return QStringLiteral("«%1»").arg(QString::fromUtf8(value.bytes));
    case StoredValue::Kind::Blob:
        return QStringLiteral("(%1 bytes)").arg(value.bytes.size());
    }
    return {};
}

RowWriter::RowWriter(const Handle& into, QString database, IndexEntries& entries)
    : into_(into), database_(std::move(database)), entries_(entries) {}

// SQLite keeps only the code of the latest call on the handle, so this has to come right after the
// call that failed.
void RowWriter::fail() const {
    raiseRemakeFailure(sqlite3_extended_errcode(into_.db()), database_);
}

std::optional<std::vector<StoredValue>> RowWriter::row(MadeTable& table, qint64 rowid) {
    if (!table.byRowid) {
        table.byRowid = std::make_unique<Statement>(
            into_, QStringLiteral("SELECT * FROM main.%1 WHERE rowid = ?").arg(quoted(table.entry.name)));
        if (!*table.byRowid) fail();
    }
    sqlite3_stmt* stmt = table.byRowid->get();
    sqlite3_bind_int64(stmt, 1, rowid);
    std::optional<std::vector<StoredValue>> found;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        found.emplace();
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) found->push_back(columnValue(stmt, i));
    }
    // The values are already copies, so the statement can be reset here, ready for the next rowid.
    sqlite3_reset(stmt);
    return found;
}

// Both this and holds are false when no row has the rowid, so one is not the opposite of the
// other.
bool RowWriter::taken(MadeTable& table, qint64 rowid, const std::vector<StoredValue>& values) {
    const auto stored = row(table, rowid);
    return stored && !sameRow(*stored, values);
}

bool RowWriter::holds(MadeTable& table, qint64 rowid, const std::vector<StoredValue>& values) {
    const auto stored = row(table, rowid);
    return stored && sameRow(*stored, values);
}

void RowWriter::write(MadeTable& table, int id, const std::vector<PageRow>& rows) {
    const std::vector<Column>& columns = table.columns;
    for (const PageRow& read : rows) {
        if (read.values.size() > columns.size() || read.values.empty()) {
            ++table.refused;
            continue;
        }
        // A copy, since values found in an index may replace some of the row's own.
        std::vector<StoredValue> values = read.values;
        bool disagrees = false;
        for (const IndexEntries::Entry& entry : entries_.of(id, read.rowid)) {
            // Made anew for each entry, so a value taken from one index is what the next index is
            // compared with.
            const std::vector<StoredValue> key = keyIn(values, *entry.positions);
            for (std::size_t k = 0; k < key.size(); ++k) {
                const std::size_t at = std::size_t((*entry.positions)[k]);
                if (key[k] == entry.key[k]) continue;
                const Column& column = columns[at];
                // The index wins only where the row's value does not suit its column and the
                // index's does. When both suit it, the row's value stays and the difference is
                // counted. A field the row does not reach is not filled in from the index.
                if (at < values.size() && !TableShapes::valid(column, values[at]) &&
                    TableShapes::valid(column, entry.key[k])) {
                    // fromIndex counts values, and only the first is described as an example.
                    if (table.fromIndex++ == 0)
                        table.takenFromIndex =
                            QStringLiteral("el campo %1 es %2 en la fila y %3 en el índice %4")
                                .arg(column.name, shownValue(values[at]), shownValue(entry.key[k]),
                                     *entry.index);
                    values[at] = entry.key[k];
                    continue;
                }
                // disagreeing counts rows: the flag keeps a row that differs in two fields from
                // counting twice, and the text describes the first difference found.
                if (!disagrees && table.disagreeing++ == 0)
                    table.disagreement =
                        QStringLiteral("el campo %1 es %2 en la fila y %3 en el índice %4")
                            .arg(column.name, shownValue(key[k]), shownValue(entry.key[k]), *entry.index);
                disagrees = true;
            }
        }
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].kind == StoredValue::Kind::Text && !TableShapes::readsWhole(values[i].bytes)) {
                // Counted once for the row, however many of its texts are unreadable; the row is
                // still written.
                ++table.unreadable;
                break;
            }
        auto& insert = table.inserts[values.size()];
        if (!insert) {
            // Rows written before a column was added hold fewer values: one statement for each count.
            QStringList names{QStringLiteral("rowid")};
            QStringList marks{QStringLiteral("?")};
            for (std::size_t i = 0; i < values.size(); ++i) {
                names << quoted(columns[i].name);
                marks << QStringLiteral("?");
            }
            insert = std::make_unique<Statement>(
                into_, QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                           .arg(quoted(table.entry.name), names.join(u','), marks.join(u',')));
            if (!*insert) fail();
        }
        sqlite3_stmt* stmt = insert->get();
        sqlite3_bind_int64(stmt, 1, read.rowid);
        // The first mark is the rowid, so value 0 goes to mark 2. Every mark is bound again for
        // each row, so none still points to the previous row's bytes when the statement runs.
        for (std::size_t i = 0; i < values.size(); ++i) bind(stmt, int(i) + 2, values[i]);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // The low byte of an extended code is the primary one: SQLITE_CONSTRAINT_PRIMARYKEY, 1555,
        // gives 19, SQLITE_CONSTRAINT. When a constraint fails and no row has that rowid,
        // something other than the rowid stood in the way, and the row counts as refused.
        if (rc == SQLITE_DONE) {
            ++table.written;
        } else if ((rc & 0xff) == SQLITE_CONSTRAINT) {
            // The same row read twice is there once; another under its rowid is not.
            if (const auto stored = row(table, read.rowid))
                table.repeated += sameRow(*stored, values) ? 0 : 1;
            else
                ++table.refused;
        } else {
            raiseRemakeFailure(rc, database_);
        }
    }
}

// Leaves one row for each full key, so that a unique index can be made on these columns. Rows with
// a Null in the key are passed over, as SQLite's unique indexes take Nulls as distinct.
void RowWriter::dropRepeatedKeys(MadeTable& table, int id, const QString& index,
                                 const std::vector<int>& positions) {
    QStringList key, present;
    for (const int at : positions) {
        key << quoted(table.columns[std::size_t(at)].name);
        present << quoted(table.columns[std::size_t(at)].name) + QStringLiteral(" IS NOT NULL");
    }
    // All groups are gathered and the query ended before the first delete, so that no row is
    // removed from a table still being read.
    std::vector<std::vector<qint64>> groups;
    {
        const Statement repeated(
            into_, QStringLiteral("SELECT group_concat(rowid) FROM main.%1 WHERE %2 GROUP BY "
                                  "%3 HAVING count(*) > 1")
                       .arg(quoted(table.entry.name), present.join(QLatin1String(" AND ")), key.join(u',')));
        if (!repeated) fail();
        while (repeated.step() == SQLITE_ROW) {
            std::vector<qint64> rowids;
            for (const QString& rowid : repeated.text(0).split(u',')) rowids.push_back(rowid.toLongLong());
            groups.push_back(std::move(rowids));
        }
    }
    const Statement remove(
        into_, QStringLiteral("DELETE FROM main.%1 WHERE rowid = ?").arg(quoted(table.entry.name)));
    for (const std::vector<qint64>& rowids : groups) {
        // The first rowid listed is kept unless the old index entries vouch for a row. With 3, 7
        // and 12 sharing a key and 7 the first one held, 3 and 12 are deleted: repeatedKeys for
        // the index rises by two and written falls by two, so written still tells the rows that
        // remain.
        qint64 kept = rowids.front();
        for (const qint64 rowid : rowids)
            if (const auto values = row(table, rowid); values && entries_.held(id, rowid, *values)) {
                kept = rowid;
                break;
            }
        for (const qint64 rowid : rowids) {
            if (rowid == kept) continue;
            sqlite3_bind_int64(remove.get(), 1, rowid);
            if (remove.step() != SQLITE_DONE) fail();
            sqlite3_reset(remove.get());
            ++table.repeatedKeys[index];
            --table.written;
        }
    }
}

} // namespace dao::detail
