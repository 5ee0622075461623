/*
 * Turns a source text into a recordset, or a statement into its effect on the database.
 * openRecordset decides whether the text is SQL, a table or a stored query; a table is read by a
 * TableCursor, and everything else goes through openQuery, which translates the text and puts a
 * RowsetCursor on it. Each recordset passes through adopt, which enters it in the database's list.
 * execute takes the statements that give no rows and leaves their count in recordsAffected.
 */
#include "statements.h"

#include "connection.h"
#include "cursor.h"
#include "database_state.h"
#include "rowset_cursor.h"
#include "schema_changes.h"
#include "sql_translator.h"
#include "table_cursor.h"

#include <algorithm>
#include <sqlite3.h>

namespace dao::detail {
namespace {

// SQL rather than the name of a table or stored query: text with a space inside (a blank, tab, line or page
// break), or a bare SELECT. Looked at by hand, as every opening asks.
bool isStatement(const QString& source) {
    const QString text = source.trimmed();
    const auto space = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    return std::any_of(text.begin(), text.end(), space) ||
           text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
}

// Type 0, the caller's "no preference", becomes a dynaset; a type other than dynaset or snapshot,
// dbOpenTable included, raises 3219, because rows from a query have no table to stand on.
int rowsetType(int type) {
    if (type == 0 || type == dbOpenDynaset) return dbOpenDynaset;
    if (type == dbOpenSnapshot) return dbOpenSnapshot;
    rt::raise(3219);
}

} // namespace

std::shared_ptr<Recordset> adopt(const std::shared_ptr<DatabaseState>& database, const QString& name,
                                 std::unique_ptr<Cursor> cursor) {
    auto& list = database->recordsets;
    // The list holds weak references, so it keeps no recordset alive; entries whose recordset is
    // gone are dropped here, at each new one, or the list would grow with every opening.
    std::erase_if(list, [](const std::weak_ptr<Recordset>& r) { return r.expired(); });
    auto recordset = std::make_shared<Recordset>(database, name, std::move(cursor));
    list.push_back(recordset);
    return recordset;
}

std::shared_ptr<Recordset> openQuery(const std::shared_ptr<DatabaseState>& database, const QString& name,
                                     const QString& sql, int type,
                                     const std::vector<rt::Variant>& parameters) {
    auto& connection = database->use();
    Translation t = translate(connection, sql, parameters);
    // A statement that gives no rows is refused before anything of it runs: opening a recordset
    // never changes data.
    if (t.kind != Translation::Kind::Select) rt::raise(3219);
    auto cursor = std::make_unique<RowsetCursor>(database->connection, std::move(t), rowsetType(type));
    return adopt(database, name, std::move(cursor));
}

std::shared_ptr<Recordset> openRecordset(const std::shared_ptr<DatabaseState>& database,
                                         const QString& source, int type,
                                         const std::vector<rt::Variant>& parameters) {
    auto& connection = database->use();
    if (isStatement(source)) return openQuery(database, source, source, type, parameters);
    QString name = source.trimmed();
    // One pair of brackets is taken off: "[Orders]" has 8 characters, and mid(1, 6) leaves
    // "Orders".
    if (name.startsWith('[') && name.endsWith(']')) name = name.mid(1, name.size() - 2);
    // Tables are looked up before stored queries, so a table hides a query of the same name. From
    // here on the catalog's spelling of the name is used, not the caller's.
    if (auto table = connection.catalog().table(name)) {
        if (type == 0 || type == dbOpenTable) {
            auto cursor = std::make_unique<TableCursor>(database->connection, table);
            cursor->start();
            return adopt(database, table->name, std::move(cursor));
        }
        // A dynaset or snapshot of a table is a query over all its columns; the brackets let the
        // name hold characters that bare SQL would not take.
        return openQuery(database, table->name, QStringLiteral("SELECT * FROM [%1]").arg(table->name), type,
                         parameters);
    }
    if (auto stored = connection.catalog().querySql(name)) {
        if (type == dbOpenTable) rt::raise(3219);
        return openQuery(database, name, *stored, type, parameters);
    }
    rt::raise(3011, {name});
}

std::shared_ptr<Recordset> openThrough(const std::shared_ptr<DatabaseState>& host,
                                       const std::shared_ptr<Connection>& file, const QString& table,
                                       const QString& index) {
    Connection& through = host->use();
    const auto schema = file->catalog().table(table);
    if (!schema) rt::raise(3011, {table});
    TableCursor::Attached attached;
    // When the file is the host's own connection nothing is attached, and the cursor gets an empty
    // Attached.
    if (file.get() != &through) attached = {through.attach(file->path()), file};
    auto cursor = std::make_unique<TableCursor>(host->connection, schema, std::move(attached));
    if (index.isEmpty())
        cursor->start();
    else
        cursor->setIndex(index);
    return adopt(host, schema->name, std::move(cursor));
}

void execute(DatabaseState& database, const QString& sql, const std::vector<rt::Variant>& parameters) {
    auto& connection = database.use();
    Translation t = translate(connection, sql, parameters);
    switch (t.kind) {
    case Translation::Kind::Select:
        rt::raise(3065);
    case Translation::Kind::Modify: {
        Query q(connection, t.sql);
        q.bindAll(t.parameters);
        q.run();
        // SQLite keeps this count for the latest change on the connection, so it is read before
        // anything else runs there. The return then skips the zero that the definitions get at the
        // end.
        database.recordsAffected = sqlite3_changes(connection.handle());
        return;
    }
    case Translation::Kind::DropTable:
        dropTable(connection, t.table);
        break;
    case Translation::Kind::DropIndex:
        dropIndex(connection, t.table, t.index.name);
        break;
    case Translation::Kind::CreateIndex:
        createIndex(connection, t.table, t.index);
        break;
    case Translation::Kind::CreateTable:
        createTable(connection, t.table, t.fields);
        // The index comes second because it needs the table to exist; an empty index name means
        // the statement defined none.
        if (!t.index.name.isEmpty()) createIndex(connection, t.table, t.index);
        break;
    case Translation::Kind::AddField:
        addField(connection, t.table, t.fields.front());
        break;
    }
    database.recordsAffected = 0;
}

} // namespace dao::detail
