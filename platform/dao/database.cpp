/*
 * Carries calls on a database handle, and on its table and query collections, to the state they
 * share. Statements and recordsets go to detail::execute and detail::openRecordset with that
 * state; definitions go through the catalog of the connection that use() gives, which first
 * refuses a closed handle. The collections keep no list of their own: each call asks the catalog
 * again, so a position holds only until the definitions change.
 */
#include "database.h"

#include "connection.h"
#include "database_state.h"
#include "schema_changes.h"
#include "statements.h"

namespace dao {

Database::Database(std::shared_ptr<detail::DatabaseState> state) : state_(std::move(state)) {}

// A handle that is merely let go leaves its recordsets working, as the engine's objects keep their
// database; only Close ends them.
Database::~Database() = default;

const QString& Database::Name() const {
    return state_->name;
}

// A database whose file was replaced meanwhile closes as any other.
void Database::Close() {
    // Tests open() and not use(), which would also stop at a replaced file; a second Close raises
    // 3420 here.
    if (!state_->open()) rt::raise(3420);
    // The list holds weak pointers: a recordset already let go by its holders is skipped.
    for (const auto& weak : state_->recordsets)
        if (auto recordset = weak.lock()) recordset->release();
    state_->recordsets.clear();
    // Lets go of this state's share only. Collections and definitions holding the same state find
    // it null from here on.
    state_->connection.reset();
}

void Database::Execute(const QString& sql, int) {
    detail::execute(*state_, sql, {});
}

void Database::Execute(const QString& sql, const std::vector<rt::Variant>& parameters) {
    detail::execute(*state_, sql, parameters);
}

// Read from the state without use(), so the count can still be asked after Close.
long Database::RecordsAffected() const {
    return state_->recordsAffected;
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& source, int type, int) {
    return detail::openRecordset(state_, source, type, {});
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& source, int type,
                                                   const std::vector<rt::Variant>& parameters) {
    return detail::openRecordset(state_, source, type, parameters);
}

std::shared_ptr<TableDef> Database::CreateTableDef(const QString& name) {
    // Called only for its check; Append is what creates the table.
    state_->use();
    return std::make_shared<TableDef>(state_, name, false);
}

std::shared_ptr<QueryDef> Database::CreateQueryDef(const QString& name, const QString& sql) {
    auto& connection = state_->use();
    // A named query is stored at once, an unnamed one never reaches the catalog here. Tables and
    // queries share their names: a query called as an existing table raises 3012.
    if (!name.isEmpty()) {
        if (connection.catalog().querySql(name) || connection.catalog().table(name)) rt::raise(3012, {name});
        connection.catalog().insertQuery(name, sql);
    }
    return std::make_shared<QueryDef>(state_, name, sql);
}

int Database::TableDefCollection::Count() const {
    return int(state_->use().catalog().tableNames().size());
}

std::shared_ptr<TableDef> Database::TableDefCollection::operator()(int position) const {
    const QStringList names = state_->use().catalog().tableNames();
    // Positions start at zero: with three tables, 0 to 2 are taken, and -1 or 3 raises 3265.
    if (position < 0 || position >= names.size()) rt::raise(3265);
    return std::make_shared<TableDef>(state_, names.at(position), true);
}

std::shared_ptr<TableDef> Database::TableDefCollection::operator()(const QString& name) const {
    auto table = state_->use().catalog().table(name);
    if (!table) rt::raise(3265);
    // Named as the catalog has it, not as the caller wrote it.
    return std::make_shared<TableDef>(state_, table->name, true);
}

void Database::TableDefCollection::Append(const std::shared_ptr<TableDef>& table) {
    state_->use();
    table->create();
}

void Database::TableDefCollection::Delete(const QString& name) {
    auto& connection = state_->use();
    if (!connection.catalog().table(name)) rt::raise(3265);
    detail::dropTable(connection, name);
}

int Database::QueryDefCollection::Count() const {
    return int(state_->use().catalog().queryNames().size());
}

std::shared_ptr<QueryDef> Database::QueryDefCollection::operator()(int position) const {
    const QStringList names = state_->use().catalog().queryNames();
    if (position < 0 || position >= names.size()) rt::raise(3265);
    return (*this)(names.at(position));
}

std::shared_ptr<QueryDef> Database::QueryDefCollection::operator()(const QString& name) const {
    auto& catalog = state_->use().catalog();
    const auto sql = catalog.querySql(name);
    if (!sql) rt::raise(3265);
    // querySql gives only the text, so the names are searched for the stored spelling: asking for
    // "ventas" gives a query named "Ventas".
    for (const QString& stored : catalog.queryNames())
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return std::make_shared<QueryDef>(state_, stored, *sql);
    rt::raise(3265);
}

void Database::QueryDefCollection::Append(const std::shared_ptr<QueryDef>& query) {
    auto& connection = state_->use();
    if (query->Name().isEmpty()) rt::raise(3219);
    // A query that CreateQueryDef stored under its name raises 3012 here while it is still in the
    // catalog.
    if (connection.catalog().querySql(query->Name()) || connection.catalog().table(query->Name()))
        rt::raise(3012, {query->Name()});
    connection.catalog().insertQuery(query->Name(), query->SQL());
}

void Database::QueryDefCollection::Delete(const QString& name) {
    auto& connection = state_->use();
    if (!connection.catalog().querySql(name)) rt::raise(3265);
    connection.catalog().deleteQuery(name);
}

} // namespace dao
