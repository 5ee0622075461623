/*
 * Joins what SQLite knows of each table with the engine's own rows about it, and keeps the result
 * in memory. Lookups of tables go through current(), which calls read() only when the schema
 * version differs from the cached one. The methods that insert or delete rows leave that cache
 * alone, and such rows do not move SQLite's schema version, so a caller that alters them relies on
 * changed() or forget() to have them seen. Stored queries are not cached: each call goes to the
 * file.
 */
#include "catalog.h"

#include "connection.h"
#include "types.h"
#include "values.h"

namespace dao::detail {

int TableSchema::fieldIndex(const QString& field) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// The pointer leads into this object's own vector, so a caller must keep the TableSchema alive
// while using it.
const IndexSchema* TableSchema::index(const QString& name) const {
    for (const auto& i : indexes)
        if (i.name.compare(name, Qt::CaseInsensitive) == 0) return &i;
    return nullptr;
}

const IndexSchema* TableSchema::primaryIndex() const {
    for (const auto& i : indexes)
        if (i.primary) return &i;
    return nullptr;
}

Catalog::Catalog(Connection& connection) : connection_(connection) {}

// The prefix alone decides: a table called "DAO_Notes" counts as the catalog's, so table() gives
// null for it and tableNames() leaves it out.
bool Catalog::isCatalogTable(const QString& name) {
    return name.startsWith(QLatin1String("dao_"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// NOCASE on the key columns makes lookups ignore ASCII case, and makes two names differing only in
// that case collide.
QString Catalog::tablesSql() {
    return QStringLiteral(
        "CREATE TABLE dao_fields(tbl TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
        " type INTEGER NOT NULL, size INTEGER NOT NULL, allow_zero INTEGER NOT NULL, required INTEGER NOT "
        "NULL,"
        " PRIMARY KEY(tbl, name));"
        "CREATE TABLE dao_indexes(tbl TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
        " sql_name TEXT NOT NULL, fields TEXT NOT NULL, is_primary INTEGER NOT NULL, is_required INTEGER NOT "
        "NULL,"
        " is_unique INTEGER NOT NULL, ignore_nulls INTEGER NOT NULL, PRIMARY KEY(tbl, name));"
        "CREATE TABLE dao_queries(name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL);"
        "CREATE TABLE dao_properties(name TEXT PRIMARY KEY COLLATE NOCASE, value TEXT);");
}

void Catalog::createTables() {
    // One transaction makes the four tables appear together, since present() rejects a file with
    // only some of them. SQLite does not nest BEGIN, so no transaction may be open here.
    connection_.exec(QStringLiteral("BEGIN;") + tablesSql() + QStringLiteral("COMMIT;"));
}

bool Catalog::present(const QString& schema) {
    Query tables(connection_,
                 QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE type='table' AND name IN ('%2')")
                     .arg(schema, kCatalogTables.join(QStringLiteral("', '"))));
    // Finding three of the four names gives false.
    return tables.step() && tables.int64(0) == kCatalogTables.size();
}

std::int64_t Catalog::schemaVersion() {
    Query version(connection_, QStringLiteral("PRAGMA schema_version"));
    version.step();
    return version.int64(0);
}

// Moving the count tells holders of an earlier tablesRead() that their objects may be outdated.
// Those objects live on while someone holds them, and the version -1 makes the next current() ask
// SQLite again.
void Catalog::forget() {
    ++tablesRead_;
    tables_.clear();
    names_.clear();
    cachedVersion_ = -1;
}

std::shared_ptr<const TableSchema> Catalog::table(const QString& name) {
    if (isCatalogTable(name)) return nullptr;
    // A name that is not in the hash yields a null pointer.
    return current().value(nameKey(name));
}

std::uint64_t Catalog::tablesRead() {
    current();
    return tablesRead_;
}

QStringList Catalog::tableNames() {
    current();
    return names_;
}

QString Catalog::nameKey(const QString& name) {
    // SQLite's NOCASE folds ASCII letters only; names are matched here as the file's own lookups match them.
    QString key = name;
    // "ÁREA" becomes "Área", with its first letter untouched, and so stays a different key from
    // "área".
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

const QHash<QString, std::shared_ptr<const TableSchema>>& Catalog::current() {
    // Another process may have changed the schema: what was read stands as long as the schema version, which
    // needs no asking while neither the file changed nor a statement that may define anything ran here.
    const std::uint64_t file = connection_.fileVersion();
    // Both counts are taken before the version is asked, so a change arriving in between still
    // differs from them at the next call and is not missed.
    const std::uint64_t generation = connection_.definitionsGeneration();
    if (cachedVersion_ >= 0 && file == checkedFile_ && generation == checkedGeneration_) return tables_;
    const std::int64_t version = schemaVersion();
    // When only rows changed, the version stays, say at 7: the tables are kept and just the two
    // counts are brought up to date.
    if (version != cachedVersion_) {
        read();
        cachedVersion_ = version;
    }
    checkedFile_ = file;
    checkedGeneration_ = generation;
    return tables_;
}

void Catalog::changed(const QString& table, std::int64_t before, std::int64_t after) {
    // With 12 cached, a change from 12 to 13 rereads one table. If it began at 13, something else
    // had changed unseen, and everything must be read again.
    if (before != cachedVersion_) return forget();
    read(table);
    cachedVersion_ = after;
}

void Catalog::read(const QString& only) {
    // Every table at once, as a file's tables are read together far more often than one alone; one table
    // after a change of its own.
    ++tablesRead_;
    // The filter and its parameter ?1 go together: both are present for one table, and both absent
    // when reading all.
    auto query = [&](const QString& sql, const QString& filter, const QString& order) {
        auto q = std::make_unique<Query>(connection_, sql + (only.isEmpty() ? QString() : filter) + order);
        if (!only.isEmpty()) q->bind(1, rt::Variant(only));
        return q;
    };
    std::vector<std::shared_ptr<TableSchema>> read;
    QHash<QString, std::shared_ptr<TableSchema>> byKey;
    {
        // Gives a row per column, and the order keeps a table's rows together, so a new table name
        // in the loop below marks the start of the next table.
        const auto q = query(QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_schema AS m"
                                            " JOIN pragma_table_info(m.name) AS p WHERE m.type='table'"),
                             QStringLiteral(" AND m.name=?1 COLLATE NOCASE"),
                             QStringLiteral(" ORDER BY m.rowid, p.cid"));
        std::shared_ptr<TableSchema> schema;
        while (q->step()) {
            const QString table = q->text(0);
            if (!schema || schema->name != table) {
                // A catalog table leaves schema null, so each of its columns comes through here
                // again and is skipped.
                schema = isCatalogTable(table) ? nullptr : std::make_shared<TableSchema>();
                if (!schema) continue;
                schema->name = table;
                read.push_back(schema);
                byKey.insert(nameKey(table), schema);
            }
            FieldSchema f;
            f.name = q->text(1);
            // Type and size from the declaration are provisional; they stand only if dao_fields
            // has no row for the field.
            f.type = dataTypeOf(q->text(2));
            if (f.type != dbText) f.size = 0;
            schema->fields.push_back(f);
        }
    }
    {
        // Field positions by name, found without regard to case as fieldIndex finds them.
        QHash<QString, QHash<QString, int>> positions;
        for (const auto& schema : read) {
            auto& at = positions[nameKey(schema->name)];
            // Runs backwards because insert overwrites: if positions 0 and 2 fold to the same
            // name, 0 is written last and wins, the one fieldIndex would return.
            for (std::size_t i = schema->fields.size(); i-- > 0;)
                at.insert(schema->fields[i].name.toCaseFolded(), int(i));
        }
        const auto q =
            query(QStringLiteral("SELECT tbl, name, type, size, allow_zero, required FROM dao_fields"),
                  QStringLiteral(" WHERE tbl=?1"), QString());
        while (q->step()) {
            const QString key = nameKey(q->text(0));
            const auto schema = byKey.value(key);
            if (!schema) continue;
            const int at = positions[key].value(q->text(1).toCaseFolded(), -1);
            // A row describing a column the table does not have is ignored.
            if (at < 0) continue;
            auto& f = schema->fields[std::size_t(at)];
            f.type = int(q->int64(2));
            f.size = int(q->int64(3));
            f.allowZeroLength = q->int64(4) != 0;
            f.required = q->int64(5) != 0;
        }
    }
    {
        const auto q = query(QStringLiteral("SELECT tbl, name, sql_name, fields, is_primary, is_required,"
                                            " is_unique, ignore_nulls FROM dao_indexes"),
                             QStringLiteral(" WHERE tbl=?1"), QStringLiteral(" ORDER BY rowid"));
        while (q->step()) {
            const auto schema = byKey.value(nameKey(q->text(0)));
            if (!schema) continue;
            IndexSchema i;
            i.name = q->text(1);
            i.sqlName = q->text(2);
            // Undoes the join in insertIndex: "Customer,Day" gives two fields, in key order.
            i.fields = q->text(3).split(',');
            i.primary = q->int64(4) != 0;
            i.required = q->int64(5) != 0;
            i.unique = q->int64(6) != 0;
            i.ignoreNulls = q->int64(7) != 0;
            schema->indexes.push_back(i);
        }
    }
    // Removing the entry first matters for a dropped table: nothing was read for it, so nothing
    // puts it back.
    if (only.isEmpty())
        tables_.clear();
    else
        tables_.remove(nameKey(only));
    // New objects replace the old ones, which are not modified, so a caller holding one keeps a
    // consistent earlier view.
    for (const auto& schema : read) tables_.insert(nameKey(schema->name), schema);
    // Names are listed afresh even when one table was read, which keeps their order right after a
    // table is added or dropped.
    names_.clear();
    Query names(connection_,
                QStringLiteral("SELECT name FROM sqlite_schema WHERE type='table' ORDER BY rowid"));
    while (names.step()) {
        const QString name = names.text(0);
        if (!isCatalogTable(name)) names_ << name;
    }
}

std::optional<QString> Catalog::querySql(const QString& name) {
    Query q(connection_, QStringLiteral("SELECT sql FROM dao_queries WHERE name=?"));
    q.bind(1, rt::Variant(name));
    // No value means no such query, which differs from a query stored with empty text.
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

QStringList Catalog::queryNames() {
    QStringList names;
    Query q(connection_, QStringLiteral("SELECT name FROM dao_queries ORDER BY rowid"));
    while (q.step()) names << q.text(0);
    return names;
}

void Catalog::insertQuery(const QString& name, const QString& sql) {
    // A plain INSERT, so a name already taken, in any ASCII case, breaks the primary key instead
    // of replacing the stored query.
    Query q(connection_, QStringLiteral("INSERT INTO dao_queries(name, sql) VALUES(?, ?)"));
    q.bind(1, rt::Variant(name));
    q.bind(2, rt::Variant(sql));
    q.run();
}

void Catalog::updateQuery(const QString& name, const QString& sql) {
    // An unknown name matches no row and changes nothing.
    Query q(connection_, QStringLiteral("UPDATE dao_queries SET sql=? WHERE name=?"));
    q.bind(1, rt::Variant(sql));
    q.bind(2, rt::Variant(name));
    q.run();
}

void Catalog::deleteQuery(const QString& name) {
    Query q(connection_, QStringLiteral("DELETE FROM dao_queries WHERE name=?"));
    q.bind(1, rt::Variant(name));
    q.run();
}

void Catalog::insertField(const QString& table, const FieldSchema& field) {
    // REPLACE lets the same call describe a new field or overwrite the description of an existing
    // one.
    Query q(connection_, QStringLiteral("INSERT OR REPLACE INTO dao_fields(tbl, name, type, size, allow_zero,"
                                        " required) VALUES(?, ?, ?, ?, ?, ?)"));
    q.bind(1, rt::Variant(table));
    q.bind(2, rt::Variant(field.name));
    q.bindInt64(3, field.type);
    q.bindInt64(4, field.size);
    q.bindInt64(5, field.allowZeroLength ? 1 : 0);
    q.bindInt64(6, field.required ? 1 : 0);
    q.run();
}

void Catalog::insertIndex(const QString& table, const IndexSchema& index) {
    Query q(connection_,
            QStringLiteral("INSERT INTO dao_indexes(tbl, name, sql_name, fields, is_primary,"
                           " is_required, is_unique, ignore_nulls) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"));
    q.bind(1, rt::Variant(table));
    q.bind(2, rt::Variant(index.name));
    q.bind(3, rt::Variant(index.sqlName));
    q.bind(4, rt::Variant(index.fields.join(',')));
    q.bindInt64(5, index.primary);
    q.bindInt64(6, index.required);
    q.bindInt64(7, index.unique);
    q.bindInt64(8, index.ignoreNulls);
    q.run();
}

void Catalog::deleteIndex(const QString& table, const QString& index) {
    // Removes the description only; the SQLite index behind it is not touched.
    Query q(connection_, QStringLiteral("DELETE FROM dao_indexes WHERE tbl=? AND name=?"));
    q.bind(1, rt::Variant(table));
    q.bind(2, rt::Variant(index));
    q.run();
}

void Catalog::deleteTable(const QString& table) {
    // Two separate statements without a transaction of their own: they take effect together only
    // inside one the caller has opened.
    for (const char* sql : {"DELETE FROM dao_fields WHERE tbl=?", "DELETE FROM dao_indexes WHERE tbl=?"}) {
        Query q(connection_, QString::fromLatin1(sql));
        q.bind(1, rt::Variant(table));
        q.run();
    }
}

} // namespace dao::detail
