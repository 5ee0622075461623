/*
 * Hands its own copy of the SQL to the engine's open and execute functions; only setSQL touches
 * the catalog.
 */
#include "querydef.h"

#include "connection.h"
#include "database_state.h"
#include "statements.h"

namespace dao {

QueryDef::QueryDef(std::shared_ptr<detail::DatabaseState> database, QString name, QString sql)
    : database_(std::move(database)), name_(std::move(name)), sql_(std::move(sql)) {}

void QueryDef::setSQL(const QString& sql) {
    auto& connection = database_->use();
    if (!name_.isEmpty()) {
        if (!connection.catalog().querySql(name_)) rt::raise(3420);
        connection.catalog().updateQuery(name_, sql);
    }
    // Assigned last: when the stored query is gone from the catalog (3420) or its update throws,
    // this object keeps its old text.
    sql_ = sql;
}

std::shared_ptr<Recordset> QueryDef::OpenRecordset(int type, const std::vector<rt::Variant>& parameters) {
    return detail::openQuery(database_, name_, sql_, type, parameters);
}

void QueryDef::Execute(const std::vector<rt::Variant>& parameters) {
    detail::execute(*database_, sql_, parameters);
}

} // namespace dao
