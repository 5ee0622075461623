#pragma once

#include "platform/dao/types.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
struct DatabaseState;
}

class Recordset;

// A query definition: a stored query of the database (named) or a temporary one (no name). Its SQL is the
// engine's dialect; changing the SQL of a stored query stores it at once.
class QueryDef {
public:
    QueryDef(std::shared_ptr<detail::DatabaseState> database, QString name, QString sql);

    const QString& Name() const { return name_; }
    const QString& SQL() const { return sql_; }
    void setSQL(const QString& sql);

    std::shared_ptr<Recordset> OpenRecordset(int type = dbOpenDynaset,
                                             const std::vector<rt::Variant>& parameters = {});
    void Execute(const std::vector<rt::Variant>& parameters = {});

private:
    std::shared_ptr<detail::DatabaseState> database_;
    QString name_;
    QString sql_;
};

} // namespace dao
