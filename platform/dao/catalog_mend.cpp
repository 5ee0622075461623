#include "catalog_mend.h"

#include "schema_changes.h"
#include "sqlite_handle.h"
#include "types.h"
#include "values.h"

#include <QSet>

namespace dao::detail {
namespace {

// The engine's field types run up to this one (its time stamp).
constexpr int kLastType = 23;

QString quotedName(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList texts(const Handle& db, const QString& sql, const QStringList& bound = {}) {
    const Statement q(db, sql);
    QStringList result;
    if (!q) return result;
    for (int i = 0; i < bound.size(); ++i)
        sqlite3_bind_text(q.get(), i + 1, bound[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
    while (q.step() == SQLITE_ROW) result << q.text(0);
    return result;
}

bool exists(const Handle& db, const QString& sql, const QStringList& bound) {
    return !texts(db, sql, bound).isEmpty();
}

// Describes again each field of the table as its definition makes it, where the catalog does not describe it
// or describes it otherwise (a damaged row's): its type, width, zero-length permission and requirement, which
// the definition holds and SQLite enforces. A type the definition keeps as a text of another name stays, as
// does the zero-length permission of a field that is no text.
void describeFields(const Handle& db, const QString& table, const QString& tableSql) {
    const Statement columns(db, QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?)"));
    sqlite3_bind_text(columns.get(), 1, table.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    const Statement described(db,
                              QStringLiteral("SELECT type, size, allow_zero, required FROM dao_fields WHERE "
                                             "tbl = ? AND name = ?"));
    const Statement write(db, QStringLiteral("INSERT OR REPLACE INTO dao_fields(tbl, name, type, size, "
                                             "allow_zero, required) VALUES (?, ?, ?, ?, ?, ?)"));
    while (columns.step() == SQLITE_ROW) {
        const QString field = columns.text(0);
        const QString declared = columns.text(1);
        int type = dataTypeOf(declared);
        const bool required =
            sqlite3_column_int(columns.get(), 2) != 0 ||
            exists(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND name = ?"),
                   {table + u'$' + field + QStringLiteral("$INSERT")});
        bool allowZero = !tableSql.contains(quotedName(QStringLiteral("z:") + field));
        const QByteArray t = table.toUtf8();
        const QByteArray f = field.toUtf8();
        sqlite3_bind_text(described.get(), 1, t.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(described.get(), 2, f.constData(), -1, SQLITE_STATIC);
        if (described.step() == SQLITE_ROW) {
            const int was = sqlite3_column_int(described.get(), 0);
            if (was >= dbBoolean && was <= kLastType &&
                columnType(was).compare(declared, Qt::CaseInsensitive) == 0)
                type = was;
            // Only a text's definition checks the empty text.
            if (type != dbText && type != dbMemo) allowZero = sqlite3_column_int(described.get(), 2) != 0;
        }
        const int size = type == dbText ? textWidthIn(tableSql, field) : 0;
        const bool same = sqlite3_data_count(described.get()) > 0 &&
                          sqlite3_column_int(described.get(), 0) == type &&
                          sqlite3_column_int(described.get(), 1) == size &&
                          (sqlite3_column_int(described.get(), 2) != 0) == allowZero &&
                          (sqlite3_column_int(described.get(), 3) != 0) == required;
        sqlite3_reset(described.get());
        if (same) continue;
        sqlite3_bind_text(write.get(), 1, t.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(write.get(), 2, f.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_int(write.get(), 3, type);
        sqlite3_bind_int(write.get(), 4, size);
        sqlite3_bind_int(write.get(), 5, allowZero);
        sqlite3_bind_int(write.get(), 6, required);
        write.step();
        sqlite3_reset(write.get());
    }
}

// Describes again an index the catalog lost; whether it may have been the table's primary key, which its
// definition does not tell.
bool describeIndex(const Handle& db, const QString& table, const QString& sqlName, const QString& indexSql) {
    const QString name = sqlName.mid(sqlName.indexOf(u'$') + 1);
    const QStringList fields = texts(db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                                     {sqlName});
    const bool unique = indexSql.startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive);
    const bool required =
        exists(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND name = ?"),
               {sqlName + QStringLiteral("$INSERT")});
    const Statement insert(db, QStringLiteral("INSERT OR IGNORE INTO dao_indexes(tbl, name, sql_name, fields, "
                                              "is_primary, is_required, is_unique, ignore_nulls) VALUES "
                                              "(?, ?, ?, ?, 0, ?, ?, ?)"));
    const QByteArray t = table.toUtf8(), n = name.toUtf8(), s = sqlName.toUtf8(), f = fields.join(u',').toUtf8();
    sqlite3_bind_text(insert.get(), 1, t.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert.get(), 2, n.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert.get(), 3, s.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert.get(), 4, f.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_int(insert.get(), 5, required);
    sqlite3_bind_int(insert.get(), 6, unique);
    sqlite3_bind_int(insert.get(), 7, indexSql.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive));
    insert.step();
    return unique && required;
}

} // namespace

QStringList mendCatalog(const Handle& into, const CatalogLosses& losses, bool definitionsMayBeLost) {
    QStringList told;
    QSet<QString> tables;
    // What the catalog describes of a table that is gone would stand in the way of making it again; a field
    // or an index that is not there is a damaged row's.
    for (const QString& gone :
         texts(into, QStringLiteral("SELECT tbl FROM dao_fields WHERE lower(tbl) NOT IN (SELECT lower(name) "
                                    "FROM sqlite_schema WHERE type = 'table') GROUP BY lower(tbl) ORDER BY "
                                    "min(rowid)"))) {
        if (definitionsMayBeLost)
            told << QStringLiteral(
                        "La tabla %1 no se ha podido leer: se han perdido su definición y sus filas.")
                        .arg(gone);
    }
    into.run(QStringLiteral(
        "DELETE FROM dao_fields WHERE NOT EXISTS (SELECT 1 FROM sqlite_schema AS m JOIN "
        "pragma_table_info(m.name) "
        "AS p WHERE m.type = 'table' AND lower(m.name) = lower(dao_fields.tbl) AND lower(p.name) = "
        "lower(dao_fields.name)); DELETE FROM dao_indexes WHERE lower(tbl) NOT IN (SELECT lower(name) FROM "
        "sqlite_schema WHERE type = 'table') OR sql_name NOT IN (SELECT name FROM sqlite_schema WHERE type = "
        "'index')"));
    {
        const Statement q(into, QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND "
                                               "name NOT LIKE 'dao\\_%' ESCAPE '\\' AND name NOT LIKE "
                                               "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        std::vector<std::pair<QString, QString>> found;
        while (q.step() == SQLITE_ROW) found.emplace_back(q.text(0), q.text(1));
        for (const auto& [table, sql] : found) {
            tables.insert(table.toLower());
            describeFields(into, table, sql);
        }
    }
    {
        const Statement q(into, QStringLiteral("SELECT tbl_name, name, sql FROM sqlite_schema WHERE type = "
                                               "'index' AND sql IS NOT NULL AND instr(name, '$') > 0 AND "
                                               "name NOT IN (SELECT sql_name FROM dao_indexes) ORDER BY rowid"));
        std::vector<QStringList> found;
        while (q.step() == SQLITE_ROW) found.push_back({q.text(0), q.text(1), q.text(2)});
        for (const QStringList& index : found)
            if (tables.contains(index[0].toLower()) && describeIndex(into, index[0], index[1], index[2]))
                told << QStringLiteral("El índice %1 de la tabla %2 se ha recuperado sin saber si era la clave "
                                       "principal de la tabla: si lo era, ya no lo es.")
                            .arg(index[1].mid(index[1].indexOf(u'$') + 1), index[0]);
    }
    if (losses.tables.contains(QLatin1String("dao_queries")))
        told << QStringLiteral("Se han perdido consultas guardadas en la base de datos.");
    if (losses.tables.contains(QLatin1String("dao_properties")))
        told << QStringLiteral("Se han perdido propiedades de la base de datos.");
    return told;
}

} // namespace dao::detail
