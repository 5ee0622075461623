#include "rowset_cursor.h"

#include "connection.h"
#include "schema_changes.h"
#include "table_writer.h"
#include "values.h"

#include <sqlite3.h>

namespace dao::detail {

RowsetCursor::RowsetCursor(std::shared_ptr<Connection> connection, Translation query, int type)
    : Cursor(std::move(connection)), query_(std::move(query)), type_(type) {
    load();
}

int RowsetCursor::fieldOf(const TableSchema& table, std::size_t column) const {
    // Most queries read a table's fields in its own order.
    const QString& origin = query_.columns[column].origin;
    if (column < table.fields.size() && table.fields[column].name.compare(origin, Qt::CaseInsensitive) == 0)
        return int(column);
    return table.fieldIndex(origin);
}

FieldSchema RowsetCursor::columnField(Query& q, std::size_t column, const TableSchema* table, bool onRow,
                                      bool& fromValue) const {
    if (table) {
        const int at = fieldOf(*table, column);
        if (at >= 0) {
            FieldSchema f = table->fields[std::size_t(at)];
            f.name = query_.columns[column].name;
            return f;
        }
    }
    FieldSchema f;
    f.name = query_.columns[column].name;
    f.type = dataTypeOf(q.declaredType(int(column)));
    if (f.type == 0) {
        const int t = onRow ? q.sqliteType(int(column)) : SQLITE_TEXT;
        f.type = t == SQLITE_INTEGER ? dbLong : t == SQLITE_FLOAT ? dbDouble : dbText;
        fromValue = fromValue || onRow;
    }
    f.size = f.type == dbText ? 255 : 0;
    return f;
}

std::shared_ptr<const std::vector<FieldSchema>> RowsetCursor::describeColumns(Query& q, bool onRow) const {
    // A column read straight from the table keeps the field's type and size, in a grouped query too.
    std::shared_ptr<const TableSchema> table;
    if (!query_.sourceTable.isEmpty()) table = connection_->catalog().table(query_.sourceTable);
    auto fields = std::make_shared<std::vector<FieldSchema>>();
    fields->reserve(query_.columns.size());
    bool fromValue = false;
    for (std::size_t i = 0; i < query_.columns.size(); ++i)
        fields->push_back(columnField(q, i, table.get(), onRow, fromValue));
    // Kept with the translation, whose copies share them, unless a value gave a type, which holds for this
    // reading only: the same statement then finds its fields described already.
    if (!fromValue) (onRow ? query_.resultFields->withRows : query_.resultFields->withoutRows) = fields;
    return fields;
}

void RowsetCursor::load() {
    Query q(*connection_, query_.sql);
    q.bindAll(query_.parameters);
    const std::size_t visible = query_.columns.size();
    const Translation::ResultFields& known = *query_.resultFields;
    std::vector<int> types;
    rows_.clear();
    while (q.step()) {
        if (rows_.empty()) {
            fields_ = known.withRows ? known.withRows : describeColumns(q, true);
            for (const FieldSchema& f : *fields_) types.push_back(f.type);
        }
        Row row;
        row.values = StoredRow(q.handle(), 0, types);
        if (!query_.updatableTable.isEmpty()) row.rowid = q.int64(int(visible));
        row.generation = connection_->generation();
        rows_.push_back(std::move(row));
    }
    if (rows_.empty()) fields_ = known.withoutRows ? known.withoutRows : describeColumns(q, false);
    onRow_ = !rows_.empty();
    at_ = 0;
    bof_ = eof_ = rows_.empty();
    if (onRow_) land(0);
}

std::unique_ptr<Cursor> RowsetCursor::clone() {
    auto copy = std::make_unique<RowsetCursor>(*this);
    // A clone starts without a current record.
    copy->onRow_ = false;
    copy->bof_ = copy->eof_ = false;
    copy->cancelUpdate();
    return copy;
}

std::unique_ptr<RowsetCursor> RowsetCursor::reopened(const QString& filter, const QString& sort,
                                                     int type) const {
    std::vector<QString> names;
    for (const auto& c : query_.columns) names.push_back(c.name);
    Translation derived = query_;
    derived.resultFields = std::make_shared<Translation::ResultFields>();
    QString sql = QStringLiteral("SELECT * FROM (%1) AS dao_source").arg(query_.sql);
    if (!filter.trimmed().isEmpty()) {
        FieldExpression where = translateCriteria(*connection_, filter, names, false, derived.parameters);
        sql += " WHERE " + where.sql;
        derived.parameters = where.parameters;
    }
    if (!sort.trimmed().isEmpty()) {
        FieldExpression order = translateSort(*connection_, sort, names, derived.parameters);
        sql += " ORDER BY " + order.sql;
        derived.parameters = order.parameters;
    }
    derived.sql = sql;
    return std::make_unique<RowsetCursor>(connection_, derived, type == 0 ? type_ : type);
}

std::unique_ptr<RowsetCursor> RowsetCursor::requeried() const {
    return std::make_unique<RowsetCursor>(connection_, query_, type_);
}

std::shared_ptr<const TableSchema> RowsetCursor::writeTable() const {
    auto table = connection_->catalog().table(query_.updatableTable);
    if (!table) rt::raise(3011, {query_.updatableTable});
    return table;
}

void RowsetCursor::land(std::size_t at) {
    at_ = at;
    onRow_ = true;
    bof_ = eof_ = false;
}

void RowsetCursor::refresh(Row& row) {
    if (row.deleted || row.generation == connection_->generation() || !updatable()) return;
    auto table = writeTable();
    QStringList columns;
    for (const auto& c : query_.columns)
        columns << (c.origin.isEmpty() ? QStringLiteral("NULL") : quoted(c.origin));
    Query q(*connection_,
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?").arg(columns.join(','), quoted(table->name)));
    q.bindInt64(1, row.rowid);
    if (!q.step()) {
        row.deleted = true;
        return;
    }
    for (std::size_t i = 0; i < query_.columns.size(); ++i) {
        // Expressions keep the value the query gave them.
        if (!query_.columns[i].origin.isEmpty())
            row.values.set(i, columnValue(q.handle(), int(i), (*fields_)[i].type));
    }
    row.generation = connection_->generation();
}

const StoredRow& RowsetCursor::currentRow() {
    if (!onRow_) rt::raise(3021);
    Row& row = rows_[at_];
    refresh(row);
    if (row.deleted) rt::raise(3167);
    return row.values;
}

std::int64_t RowsetCursor::currentRowid() {
    currentRow();
    return rows_[at_].rowid;
}

void RowsetCursor::moveFirst() {
    moveToEnd(true);
}

void RowsetCursor::moveLast() {
    moveToEnd(false);
}

void RowsetCursor::moveToEnd(bool first) {
    cancelUpdate();
    noMatch_ = false;
    for (std::size_t n = 0; n < rows_.size(); ++n) {
        const std::size_t i = first ? n : rows_.size() - 1 - n;
        if (!rows_[i].deleted) return land(i);
    }
    onRow_ = false;
    bof_ = eof_ = true;
    rt::raise(3021);
}

void RowsetCursor::moveNext() {
    cancelUpdate();
    noMatch_ = false;
    if (eof_ || (!onRow_ && !bof_)) rt::raise(3021);
    std::size_t from = onRow_ ? at_ + 1 : 0;
    for (std::size_t i = from; i < rows_.size(); ++i) {
        if (!rows_[i].deleted) return land(i);
    }
    onRow_ = false;
    eof_ = true;
    bof_ = rows_.empty();
}

void RowsetCursor::movePrevious() {
    cancelUpdate();
    noMatch_ = false;
    if (bof_ || (!onRow_ && !eof_)) rt::raise(3021);
    std::size_t from = onRow_ ? at_ : rows_.size();
    for (std::size_t i = from; i-- > 0;) {
        if (!rows_[i].deleted) return land(i);
    }
    onRow_ = false;
    bof_ = true;
    eof_ = rows_.empty();
}

long RowsetCursor::recordCount() {
    long count = 0;
    for (const auto& r : rows_) count += r.deleted ? 0 : 1;
    return count;
}

long RowsetCursor::absolutePosition() {
    if (!onRow_) return -1;
    long position = 0;
    for (std::size_t i = 0; i < at_; ++i) position += rows_[i].deleted ? 0 : 1;
    return position;
}

Bookmark RowsetCursor::bookmark() {
    currentRow();
    return {std::int64_t(at_) + 1, family_};
}

void RowsetCursor::setBookmark(const Bookmark& bookmark) {
    cancelUpdate();
    if (bookmark.family != family_ || bookmark.row < 1 || bookmark.row > std::int64_t(rows_.size()))
        rt::raise(3159);
    if (rows_[std::size_t(bookmark.row - 1)].deleted) rt::raise(3167);
    land(std::size_t(bookmark.row - 1));
}

void RowsetCursor::remove() {
    if (!updatable()) rt::raise(3027);
    const std::int64_t rowid = currentRowid();
    cancelUpdate();
    deleteRow(*connection_, quoted(query_.updatableTable), rowid);
    rows_[at_].deleted = true;
}

void RowsetCursor::added(std::int64_t rowid, const std::vector<rt::Variant>& values) {
    // A record added to a dynaset joins it at the end.
    Row row;
    row.rowid = rowid;
    row.values = StoredRow(values);
    rows_.push_back(std::move(row));
    lastModified_ = std::int64_t(rows_.size());
}

void RowsetCursor::edited(std::int64_t) {
    lastModified_ = std::int64_t(at_) + 1;
    refresh(rows_[at_]);
}

void RowsetCursor::find(const QString& criteria, FindDirection direction) {
    cancelUpdate();
    std::vector<QString> names;
    for (const auto& f : *fields_) names.push_back(f.name);
    FieldExpression test = translateCriteria(*connection_, criteria, names, true,
                                             std::vector<rt::Variant>(names.size(), rt::Null));
    Query q(*connection_, QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END").arg(test.sql));
    q.bindAll(std::vector<rt::Variant>(test.parameters.begin() + std::ptrdiff_t(names.size()),
                                       test.parameters.end()),
              int(names.size()) + 1);
    auto matches = [&](Row& row) {
        refresh(row);
        if (row.deleted) return false;
        q.bindAll(row.values.all());
        const bool hit = q.step() && q.int64(0) == 1;
        sqlite3_reset(q.handle());
        return hit;
    };
    const bool forward = direction == FindDirection::First || direction == FindDirection::Next;
    std::int64_t start;
    switch (direction) {
    case FindDirection::First:
        start = 0;
        break;
    case FindDirection::Last:
        start = std::int64_t(rows_.size()) - 1;
        break;
    case FindDirection::Next:
        start = onRow_ ? std::int64_t(at_) + 1 : (eof_ ? std::int64_t(rows_.size()) : 0);
        break;
    default:
        start = onRow_ ? std::int64_t(at_) - 1 : (bof_ ? -1 : std::int64_t(rows_.size()) - 1);
        break;
    }
    for (std::int64_t i = start; i >= 0 && i < std::int64_t(rows_.size()); i += forward ? 1 : -1) {
        if (matches(rows_[std::size_t(i)])) {
            noMatch_ = false;
            land(std::size_t(i));
            return;
        }
    }
    // Without a match the current record stays where it was.
    noMatch_ = true;
}

} // namespace dao::detail
