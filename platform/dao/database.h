#pragma once

#include "platform/dao/querydef.h"
#include "platform/dao/recordset.h"
#include "platform/dao/tabledef.h"
#include "platform/dao/types.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
struct DatabaseState;
}

// A handle on an open database file. Every handle on one file shares its one connection, so each sees the
// others' writes at once. Closing a handle makes the recordsets opened through it fail with 3420; other
// handles and their recordsets go on.
class Database : public rt::Object, public std::enable_shared_from_this<Database> {
public:
    explicit Database(std::shared_ptr<detail::DatabaseState> state);
    ~Database() override;

    const QString& Name() const;
    void Close();

    // An SQL statement of the engine's dialect; "?" marks take the parameters in order.
    void Execute(const QString& sql, int options = 0);
    void Execute(const QString& sql, const std::vector<rt::Variant>& parameters);
    long RecordsAffected() const;

    // A table name opens a table-type recordset unless another type is asked; a stored query or SQL text
    // opens a dynaset unless a snapshot is asked.
    std::shared_ptr<Recordset> OpenRecordset(const QString& source, int type = 0, int options = 0);
    std::shared_ptr<Recordset> OpenRecordset(const QString& source, int type,
                                             const std::vector<rt::Variant>& parameters);

    std::shared_ptr<TableDef> CreateTableDef(const QString& name = {});
    std::shared_ptr<QueryDef> CreateQueryDef(const QString& name = {}, const QString& sql = {});

    class TableDefCollection {
    public:
        int Count() const;
        std::shared_ptr<TableDef> operator()(int position) const;
        std::shared_ptr<TableDef> operator()(const QString& name) const;
        void Append(const std::shared_ptr<TableDef>& table);
        void Delete(const QString& name);
        void Refresh() {}

    private:
        friend class Database;
        explicit TableDefCollection(std::shared_ptr<detail::DatabaseState> state)
            : state_(std::move(state)) {}
        std::shared_ptr<detail::DatabaseState> state_;
    };
    class QueryDefCollection {
    public:
        int Count() const;
        std::shared_ptr<QueryDef> operator()(int position) const;
        std::shared_ptr<QueryDef> operator()(const QString& name) const;
        void Append(const std::shared_ptr<QueryDef>& query);
        void Delete(const QString& name);
        void Refresh() {}

    private:
        friend class Database;
        explicit QueryDefCollection(std::shared_ptr<detail::DatabaseState> state)
            : state_(std::move(state)) {}
        std::shared_ptr<detail::DatabaseState> state_;
    };
    TableDefCollection TableDefs() const { return TableDefCollection(state_); }
    QueryDefCollection QueryDefs() const { return QueryDefCollection(state_); }

private:
    std::shared_ptr<detail::DatabaseState> state_;
};

} // namespace dao
