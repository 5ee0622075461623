#include "table_shapes.h"

#include "schema_changes.h"
#include "values.h"

#include <QStringDecoder>
#include <algorithm>

namespace dao::detail {
namespace {

bool isSequence(const SchemaEntry& table) {
    return table.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0;
}

// The characters of a UTF-8 text: its bytes but those that continue one.
qsizetype characters(const QByteArray& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (quint8(c) & 0xc0) != 0x80; });
}

} // namespace

TableShapes::TableShapes()
    : scratch_(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY) {}

const std::vector<Column>& TableShapes::of(const SchemaEntry& table) {
    const QString key = table.name + u'\n' + table.sql;
    const auto known = columns_.find(key);
    if (known != columns_.end()) return known->second;
    std::vector<Column>& columns = columns_[key];
    // SQLite's own counters of AUTOINCREMENT, whose definition only SQLite may run.
    if (isSequence(table)) {
        columns.resize(2);
        columns[0].name = QStringLiteral("name");
        columns[1].name = QStringLiteral("seq");
    } else if (!table.sql.contains(QChar(0)) && scratch_.run(table.sql)) {
        const Statement info(scratch_,
                             QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?)"));
        sqlite3_bind_text(info.get(), 1, table.name.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        while (info.step() == SQLITE_ROW) {
            const QString type = info.text(1).toUpper();
            Column column;
            column.name = info.text(0);
            column.text = type.contains(QLatin1String("TEXT")) || type.contains(QLatin1String("CHAR")) ||
                          type.contains(QLatin1String("CLOB"));
            column.numeric = !column.text && !type.isEmpty() && !type.contains(QLatin1String("BLOB"));
            column.notNull = sqlite3_column_int(info.get(), 2) != 0;
            if (type == QLatin1String("TEXT")) column.width = textWidthIn(table.sql, column.name);
            column.declared = info.text(1);
            columns.push_back(column);
        }
        scratch_.run(QStringLiteral("DROP TABLE ") + quoted(table.name));
    }
    return columns;
}

bool TableShapes::asTheEngineWrites(const SchemaEntry& table) {
    const std::vector<Column>& columns = of(table);
    if (columns.empty()) return false;
    // A field added to a table with rows has no NOT NULL, whatever it requires: as written, its text is the
    // same as that of a field made with the table and not required.
    std::vector<FieldSchema> fields;
    for (const Column& c : columns)
        fields.push_back(
            {c.name, dataTypeOf(c.declared), c.width, allowsZeroLengthIn(table.sql, c.name), c.notNull});
    return tableDefinition(table.name, fields) == table.sql;
}

int TableShapes::fit(const std::vector<Column>& columns, const std::vector<StoredValue>& values) {
    if (values.empty() || values.size() > columns.size()) return 0;
    int fit = values.size() == columns.size() ? 2 : 1;
    for (std::size_t i = 0; i < values.size(); ++i)
        fit = std::min(fit, TableShapes::fit(columns[i], values[i]));
    return fit;
}

int TableShapes::fit(const Column& column, const StoredValue& value) {
    const StoredValue::Kind kind = value.kind;
    if (column.text && (kind == StoredValue::Kind::Integer || kind == StoredValue::Kind::Real)) return 0;
    if (column.notNull && kind == StoredValue::Kind::Null) return 0;
    // No row of the table holds a text past its field's width: one that does is damaged or another table's.
    if (kind == StoredValue::Kind::Text && column.width > 0 && characters(value.bytes) > column.width)
        return 0;
    return column.numeric && kind == StoredValue::Kind::Text ? 1 : 2;
}

bool TableShapes::valid(const Column& column, const StoredValue& value) {
    switch (value.kind) {
    case StoredValue::Kind::Null:
        return !column.notNull;
    case StoredValue::Kind::Integer:
    case StoredValue::Kind::Real:
        return !column.text;
    case StoredValue::Kind::Blob:
        return !column.text && !column.numeric;
    case StoredValue::Kind::Text:
        break;
    }
    if (column.numeric || !readsWhole(value.bytes)) return false;
    return column.width == 0 || characters(value.bytes) <= column.width;
}

bool TableShapes::readsWhole(const QByteArray& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(text);
    return !utf8.hasError() && !decoded.contains(QChar::ReplacementCharacter);
}

std::vector<int> TableShapes::keyOf(const SchemaEntry& table, const SchemaEntry& index) {
    std::vector<int> positions;
    const std::vector<Column>& columns = of(table);
    if (columns.empty() || isSequence(table) || !scratch_.run(table.sql)) return positions;
    // SQLite names the index of a primary key or a unique column after the table, in the order it makes them.
    const bool own = index.sql.isEmpty();
    if (own || (!index.sql.contains(QChar(0)) && scratch_.run(index.sql))) {
        const Statement info(scratch_, QStringLiteral("SELECT cid FROM pragma_index_info(?) ORDER BY seqno"));
        sqlite3_bind_text(info.get(), 1, index.name.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        while (info.step() == SQLITE_ROW) {
            const int cid = sqlite3_column_int(info.get(), 0);
            if (cid < 0 || cid >= int(columns.size())) {
                positions.clear();
                break;
            }
            positions.push_back(cid);
        }
    }
    scratch_.run(QStringLiteral("DROP TABLE ") + quoted(table.name));
    return positions;
}

} // namespace dao::detail
