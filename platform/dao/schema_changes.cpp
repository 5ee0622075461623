#include "schema_changes.h"

#include "collation.h"
#include "connection.h"
#include "types.h"
#include "values.h"

#include <sqlite3.h>

namespace dao::detail {
namespace {

// Runs a change of one table's definition inside a savepoint so that a failure leaves no half-made table or
// index behind; the catalog then reads that table again.
template <class Change> void asUnit(Connection& c, const QString& table, Change change) {
    std::int64_t before = 0;
    std::int64_t after = 0;
    c.joinLevels();
    c.exec(QStringLiteral("SAVEPOINT dao_ddl"));
    try {
        // Read inside the savepoint, whose hold on the file keeps other processes' changes out.
        before = c.catalog().schemaVersion();
        change();
        after = c.catalog().schemaVersion();
        c.exec(QStringLiteral("RELEASE dao_ddl"));
    } catch (...) {
        // Unless SQLite has undone the whole transaction by itself already (a full disk, an I/O error).
        if (!sqlite3_get_autocommit(c.handle()))
            c.exec(QStringLiteral("ROLLBACK TO dao_ddl; RELEASE dao_ddl"));
        c.catalog().forget();
        throw;
    }
    c.catalog().changed(table, before, after);
}

QString columnDefinition(const FieldSchema& f, bool withNotNull) {
    QString def = quoted(f.name) + ' ' + columnType(f.type);
    if (f.type == dbText || f.type == dbMemo) {
        def += QStringLiteral(" COLLATE ") + QLatin1String(TextCollation);
        if (f.type == dbText)
            def += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) <= %3)")
                       .arg(quoted("w:" + f.name), quoted(f.name))
                       .arg(f.size);
        if (!f.allowZeroLength)
            def += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) > 0)")
                       .arg(quoted("z:" + f.name), quoted(f.name));
    }
    if (withNotNull && f.required) def += QStringLiteral(" NOT NULL");
    return def;
}

std::shared_ptr<const TableSchema> existingTable(Connection& c, const QString& table) {
    auto schema = c.catalog().table(table);
    if (!schema) rt::raise(3011, {table});
    return schema;
}

void refuseInUse(Connection& c, const TableSchema& schema) {
    if (c.tableInUse(schema.name)) rt::raise(3211, {schema.name});
}

FieldSchema normalised(FieldSchema f) {
    if (f.type != dbText) f.size = 0;
    if (f.type == dbText && (f.size <= 0 || f.size > 255)) f.size = 255;
    return f;
}

// Whether no field of the key holds a Null, as SQL.
QString keyHoldsNoNull(const QStringList& fields) {
    QStringList notNull;
    for (const QString& f : fields) notNull << quoted(f) + QStringLiteral(" IS NOT NULL");
    return notNull.join(QLatin1String(" AND "));
}

} // namespace

QString quoted(const QString& identifier) {
    // Built in place: every statement text is made of quoted names.
    QString q;
    q.reserve(identifier.size() + 2);
    appendQuoted(q, identifier);
    return q;
}

void appendQuoted(QString& text, const QString& identifier) {
    text += u'"';
    if (identifier.contains(u'"'))
        text += QString(identifier).replace(u'"', QLatin1String("\"\""));
    else
        text += identifier;
    text += u'"';
}

int textWidthIn(const QString& tableSql, const QString& field) {
    const QString marker = QStringLiteral("CHECK(length(%1) <= ").arg(quoted(field));
    const qsizetype at =
        tableSql.indexOf(quoted(QStringLiteral("w:") + field) + QStringLiteral(" ") + marker);
    if (at < 0) return 255;
    const qsizetype from = tableSql.indexOf(marker, at) + marker.size();
    return tableSql.mid(from, tableSql.indexOf(u')', from) - from).toInt();
}

bool allowsZeroLengthIn(const QString& tableSql, const QString& field) {
    return !tableSql.contains(quoted(QStringLiteral("z:") + field));
}

QString tableDefinition(const QString& table, const std::vector<FieldSchema>& fields, bool withNotNull) {
    QStringList columns;
    for (const FieldSchema& f : fields) columns << columnDefinition(normalised(f), withNotNull);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(table), columns.join(", "));
}

std::vector<std::pair<QString, QString>> requiredFieldChecks(const QString& table, const QString& field) {
    QString message = QStringLiteral("dao:3314:") + field;
    message.replace('\'', QLatin1String("''"));
    std::vector<std::pair<QString, QString>> statements;
    for (const char* event : {"INSERT", "UPDATE"}) {
        const QString trigger = table + '$' + field + '$' + QLatin1String(event);
        statements.emplace_back(
            trigger, QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN NEW.%4 IS NULL "
                                    "BEGIN SELECT RAISE(ABORT, '%5'); END")
                         .arg(quoted(trigger), QLatin1String(event), quoted(table), quoted(field), message));
    }
    return statements;
}

std::vector<std::pair<QString, QString>> indexDefinitions(const QString& table, const IndexSchema& index) {
    QStringList columns, anyNull;
    for (const QString& f : index.fields) {
        columns << quoted(f);
        anyNull << QStringLiteral("NEW.") + quoted(f) + QStringLiteral(" IS NULL");
    }
    QString sql = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                      .arg(index.primary || index.unique ? QStringLiteral("UNIQUE ") : QString(),
                           quoted(index.sqlName), quoted(table), columns.join(", "));
    // Records whose key holds a Null stay out of an index that ignores Nulls.
    if (index.ignoreNulls) sql += QStringLiteral(" WHERE ") + keyHoldsNoNull(index.fields);
    std::vector<std::pair<QString, QString>> statements{{index.sqlName, sql}};
    if (index.primary || index.required)
        for (const char* event : {"INSERT", "UPDATE"}) {
            const QString trigger = index.sqlName + '$' + QLatin1String(event);
            statements.emplace_back(trigger, QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN "
                                                            "SELECT RAISE(ABORT, 'dao:3058'); END")
                                                 .arg(quoted(trigger), QLatin1String(event), quoted(table),
                                                      anyNull.join(QLatin1String(" OR "))));
        }
    return statements;
}

void createTable(Connection& c, const QString& table, const std::vector<FieldSchema>& fields) {
    if (c.catalog().table(table) || c.catalog().querySql(table)) rt::raise(3010, {table});
    if (table.trimmed().isEmpty() || Catalog::isCatalogTable(table)) rt::raise(3125, {table});
    if (fields.empty()) rt::raise(3264);
    asUnit(c, table, [&] {
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (fields[j].name.compare(fields[i].name, Qt::CaseInsensitive) == 0)
                    rt::raise(3191, {fields[i].name});
        // What the catalog kept of a table of that name that is gone (a repair that could not read its
        // definition) is no part of the new one: its indexes would be taken for made, its fields' widths
        // for the new fields'.
        c.catalog().deleteTable(table);
        c.exec(tableDefinition(table, fields));
        for (const auto& f : fields) c.catalog().insertField(table, normalised(f));
    });
}

void addField(Connection& c, const QString& table, const FieldSchema& field) {
    auto schema = existingTable(c, table);
    refuseInUse(c, *schema);
    if (schema->fieldIndex(field.name) >= 0) rt::raise(3191, {field.name});
    asUnit(c, schema->name, [&] {
        c.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                   .arg(quoted(schema->name), columnDefinition(normalised(field), false)));
        // SQLite adds no NOT NULL column to a table with rows: the rows there keep their Null, new writes
        // are checked by triggers.
        if (field.required)
            for (const auto& [name, statement] : requiredFieldChecks(schema->name, field.name))
                c.exec(statement);
        c.catalog().insertField(schema->name, normalised(field));
    });
}

void createIndex(Connection& c, const QString& table, IndexSchema index) {
    auto schema = existingTable(c, table);
    refuseInUse(c, *schema);
    if (schema->index(index.name)) rt::raise(3284, {index.name});
    if (index.primary && schema->primaryIndex()) rt::raise(3283);
    if (index.fields.isEmpty()) rt::raise(3264);
    for (QString& f : index.fields) {
        const int at = schema->fieldIndex(f);
        if (at < 0) rt::raise(3265);
        f = schema->fields[std::size_t(at)].name;
    }
    index.sqlName = schema->name + '$' + index.name;
    asUnit(c, schema->name, [&] {
        if (index.primary || index.required) {
            Query nulls(c, QStringLiteral("SELECT 1 FROM %1 WHERE NOT (%2) LIMIT 1")
                               .arg(quoted(schema->name), keyHoldsNoNull(index.fields)));
            if (nulls.step()) rt::raise(3058);
        }
        for (const auto& [name, statement] : indexDefinitions(schema->name, index)) c.exec(statement);
        c.catalog().insertIndex(schema->name, index);
    });
}

void dropIndex(Connection& c, const QString& table, const QString& index) {
    auto schema = existingTable(c, table);
    const IndexSchema* found = schema->index(index);
    if (!found) rt::raise(3265);
    refuseInUse(c, *schema);
    const IndexSchema copy = *found;
    asUnit(c, schema->name, [&] {
        c.exec(QStringLiteral("DROP INDEX IF EXISTS %1; DROP TRIGGER IF EXISTS %2; DROP TRIGGER IF EXISTS %3")
                   .arg(quoted(copy.sqlName), quoted(copy.sqlName + "$INSERT"),
                        quoted(copy.sqlName + "$UPDATE")));
        c.catalog().deleteIndex(schema->name, copy.name);
    });
}

void dropTable(Connection& c, const QString& name) {
    auto schema = c.catalog().table(name);
    if (!schema) {
        if (!c.catalog().querySql(name)) rt::raise(3376, {name});
        c.catalog().deleteQuery(name);
        return;
    }
    refuseInUse(c, *schema);
    asUnit(c, schema->name, [&] {
        c.exec(QStringLiteral("DROP TABLE %1").arg(quoted(schema->name)));
        c.catalog().deleteTable(schema->name);
    });
}

} // namespace dao::detail
