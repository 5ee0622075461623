#include "catalog_mend.h"

#include "repair_messages.h"
#include "schema_changes.h"
#include "sqlite_handle.h"
#include "types.h"
#include "values.h"

#include <QVariant>
#include <vector>

namespace dao::detail {
namespace {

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

// The field types the engine makes.
bool engineType(int type) {
    return (type >= dbBoolean && type <= dbDate) || type == dbText || type == dbMemo;
}

// A field as its table's definition makes it: its type, width, zero-length permission and requirement, which
// the definition holds and SQLite enforces. The catalog's own row, where it has one, tells what the
// definition does not: a type the definition keeps as a text of another name, and whether a field that is no
// text takes the empty text. Whether the catalog describes it, and as the definition makes it.
struct FieldAsMade {
    QString table, field;
    int type = dbText;
    int size = 0;
    bool allowZero = true, required = false;
    bool described = false, same = false;
};

std::vector<FieldAsMade> fieldsOf(const Handle& db, const QString& table, const QString& tableSql) {
    const Statement columns(db, QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?)"));
    sqlite3_bind_text(columns.get(), 1, table.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    const Statement described(db,
                              QStringLiteral("SELECT type, size, allow_zero, required FROM dao_fields WHERE "
                                             "tbl = ? AND name = ?"));
    std::vector<FieldAsMade> fields;
    while (columns.step() == SQLITE_ROW) {
        FieldAsMade f;
        f.table = table;
        f.field = columns.text(0);
        const QString declared = columns.text(1);
        f.type = dataTypeOf(declared);
        f.required =
            sqlite3_column_int(columns.get(), 2) != 0 ||
            exists(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND name = ?"),
                   {table + u'$' + f.field + QStringLiteral("$INSERT")});
        f.allowZero = allowsZeroLengthIn(tableSql, f.field);
        const QByteArray t = table.toUtf8(), n = f.field.toUtf8();
        sqlite3_bind_text(described.get(), 1, t.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(described.get(), 2, n.constData(), -1, SQLITE_STATIC);
        f.described = described.step() == SQLITE_ROW;
        if (f.described) {
            const int was = sqlite3_column_int(described.get(), 0);
            if (engineType(was) && columnType(was).compare(declared, Qt::CaseInsensitive) == 0) f.type = was;
            if (f.type != dbText && f.type != dbMemo)
                f.allowZero = sqlite3_column_int(described.get(), 2) != 0;
        }
        f.size = f.type == dbText ? textWidthIn(tableSql, f.field) : 0;
        f.same = f.described && sqlite3_column_int(described.get(), 0) == f.type &&
                 sqlite3_column_int(described.get(), 1) == f.size &&
                 (sqlite3_column_int(described.get(), 2) != 0) == f.allowZero &&
                 (sqlite3_column_int(described.get(), 3) != 0) == f.required;
        sqlite3_reset(described.get());
        fields.push_back(f);
    }
    return fields;
}

// An index of the engine's (named after its table, '$' and its own name) as its definition makes it: its
// key's fields, whether it leaves out Nulls, and the flags its statements follow from. A primary key's
// statements are those of a unique and required index whatever its own flags say: those are kept from the
// catalog, where it describes the index so that its statements follow; otherwise the index is no primary key
// and its flags are what its statements say. Whether the catalog describes it, and so.
struct IndexAsMade {
    QString table, sqlName, fields;
    bool primary = false, required = false, unique = false, ignoreNulls = false;
    bool described = false, same = false;
};

std::vector<IndexAsMade> indexesOf(const Handle& db) {
    std::vector<IndexAsMade> indexes;
    {
        const Statement q(db,
                          QStringLiteral("SELECT tbl_name, name, sql FROM sqlite_schema WHERE type = 'index' "
                                         "AND sql IS NOT NULL AND instr(name, '$') > 0 AND tbl_name NOT LIKE "
                                         "'dao\\_%' ESCAPE '\\' ORDER BY rowid"));
        while (q.step() == SQLITE_ROW) {
            IndexAsMade i;
            i.table = q.text(0);
            i.sqlName = q.text(1);
            i.unique = q.text(2).startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive);
            i.ignoreNulls = q.text(2).contains(QLatin1String(" WHERE "), Qt::CaseInsensitive);
            indexes.push_back(i);
        }
    }
    const Statement described(
        db, QStringLiteral("SELECT fields, is_primary, is_required, is_unique, ignore_nulls "
                           "FROM dao_indexes WHERE sql_name = ?"));
    for (IndexAsMade& i : indexes) {
        i.fields =
            texts(db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {i.sqlName})
                .join(u',');
        i.required =
            exists(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND name = ?"),
                   {i.sqlName + QStringLiteral("$INSERT")});
        const QByteArray n = i.sqlName.toUtf8();
        sqlite3_bind_text(described.get(), 1, n.constData(), -1, SQLITE_STATIC);
        i.described = described.step() == SQLITE_ROW;
        if (i.described) {
            const auto flag = [&](int column) { return sqlite3_column_int(described.get(), column) != 0; };
            const bool primary = flag(1), required = flag(2), unique = flag(3);
            i.primary = primary && i.unique && i.required;
            i.same = described.text(0).compare(i.fields, Qt::CaseInsensitive) == 0 &&
                     flag(4) == i.ignoreNulls && (primary || unique) == i.unique &&
                     (primary || required) == i.required;
            if (i.primary) {
                i.unique = unique;
                i.required = required;
            }
        }
        sqlite3_reset(described.get());
    }
    return indexes;
}

// The tables of the database, but the catalog's and SQLite's own, with their definitions.
std::vector<std::pair<QString, QString>> tablesOf(const Handle& db) {
    const Statement q(db,
                      QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name NOT "
                                     "LIKE 'dao\\_%' ESCAPE '\\' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                     "ORDER BY rowid"));
    std::vector<std::pair<QString, QString>> found;
    while (q.step() == SQLITE_ROW) found.emplace_back(q.text(0), q.text(1));
    return found;
}

// What the catalog describes of tables, fields or indexes that are not there.
const char* const kNotThere =
    "FROM dao_fields WHERE NOT EXISTS (SELECT 1 FROM sqlite_schema AS m JOIN pragma_table_info(m.name) AS p "
    "WHERE m.type = 'table' AND lower(m.name) = lower(dao_fields.tbl) AND lower(p.name) = "
    "lower(dao_fields.name))";
const char* const kIndexesNotThere = "FROM dao_indexes WHERE lower(tbl) NOT IN (SELECT lower(name) FROM "
                                     "sqlite_schema WHERE type = 'table') OR "
                                     "sql_name NOT IN (SELECT name FROM sqlite_schema WHERE type = 'index')";

void write(const Handle& db, const QString& sql, const QVariantList& values) {
    const Statement w(db, sql);
    for (int i = 0; i < values.size(); ++i) {
        if (values[i].typeId() == QMetaType::QString)
            sqlite3_bind_text(w.get(), i + 1, values[i].toString().toUtf8().constData(), -1,
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_int(w.get(), i + 1, values[i].toInt());
    }
    w.step();
}

} // namespace

QStringList mendCatalog(const Handle& into, const CatalogLosses& losses, bool definitionsMayBeLost) {
    QStringList told;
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
    into.run(QStringLiteral("DELETE ") + QLatin1String(kNotThere) + QStringLiteral("; DELETE ") +
             QLatin1String(kIndexesNotThere));
    for (const auto& [table, sql] : tablesOf(into)) {
        // A text's description follows whole from its definition; of any other field, its exact type and
        // whether it takes the empty text are in the catalog alone.
        QStringList guessed;
        for (const FieldAsMade& f : fieldsOf(into, table, sql)) {
            if (f.same) continue;
            write(into,
                  QStringLiteral(
                      "INSERT OR REPLACE INTO dao_fields(tbl, name, type, size, allow_zero, required) "
                      "VALUES (?, ?, ?, ?, ?, ?)"),
                  {f.table, f.field, f.type, f.size, int(f.allowZero), int(f.required)});
            if (f.type != dbText && f.type != dbMemo) guessed << f.field;
        }
        if (!guessed.isEmpty()) told << fieldsDescribedAgain(table, guessed);
    }
    for (const IndexAsMade& i : indexesOf(into)) {
        if (i.same) continue;
        write(into,
              QStringLiteral("INSERT OR REPLACE INTO dao_indexes(tbl, name, sql_name, fields, is_primary, "
                             "is_required, is_unique, ignore_nulls) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {i.table, ownName(i.sqlName), i.sqlName, i.fields, int(i.primary), int(i.required),
               int(i.unique), int(i.ignoreNulls)});
        // Its definition does not tell whether an index the catalog lost was the table's primary key.
        if (!i.described && i.unique && i.required)
            told << QStringLiteral("El índice %1 de la tabla %2 se ha recuperado sin saber si era la clave "
                                   "principal de la tabla: si lo era, ya no lo es.")
                        .arg(ownName(i.sqlName), i.table);
    }
    if (losses.tables.contains(QLatin1String("dao_queries")))
        told << QStringLiteral("Se han perdido consultas guardadas en la base de datos.");
    if (losses.tables.contains(QLatin1String("dao_properties")))
        told << QStringLiteral("Se han perdido propiedades de la base de datos.");
    return told;
}

QString catalogGap(const Handle& db) {
    for (const auto& [table, sql] : tablesOf(db))
        for (const FieldAsMade& f : fieldsOf(db, table, sql))
            if (!f.same)
                return QString::fromUtf8(f.described ? "el campo %1 de la tabla %2 se describe de otro modo"
                                                     : "el campo %1 de la tabla %2 no está descrito")
                    .arg(f.field, table);
    for (const QString& field :
         texts(db, QStringLiteral("SELECT tbl || '.' || name ") + QLatin1String(kNotThere)))
        return QStringLiteral("se describe el campo %1, que no está").arg(field);
    for (const IndexAsMade& i : indexesOf(db))
        if (!i.same)
            return QString::fromUtf8(i.described ? "el índice %1 se describe de otro modo"
                                                 : "el índice %1 no está descrito")
                .arg(i.sqlName);
    for (const QString& index :
         texts(db, QStringLiteral("SELECT sql_name ") + QLatin1String(kIndexesNotThere)))
        return QStringLiteral("se describe el índice %1, que no está").arg(index);
    return {};
}

} // namespace dao::detail
