#pragma once

#include "platform/dao/field.h"
#include "platform/dao/types.h"

#include <QString>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
struct DatabaseState;
}

class Recordset;
class TableDef;

// An index definition: name, key fields in key order and the Primary, Required, Unique and IgnoreNulls flags.
class Index {
public:
    explicit Index(QString name) { def_.name = std::move(name); }

    const QString& Name() const { return def_.name; }
    bool Primary() const { return def_.primary; }
    void setPrimary(bool on) { def_.primary = on; }
    bool Required() const { return def_.required; }
    void setRequired(bool on) { def_.required = on; }
    bool Unique() const { return def_.unique; }
    void setUnique(bool on) { def_.unique = on; }
    bool IgnoreNulls() const { return def_.ignoreNulls; }
    void setIgnoreNulls(bool on) { def_.ignoreNulls = on; }

    Field CreateField(const QString& name) const;

    class IndexFields {
    public:
        int Count() const { return int(index_->def_.fields.size()); }
        Field operator()(int position) const;
        void Append(const Field& field);

    private:
        friend class Index;
        explicit IndexFields(Index* index) : index_(index) {}
        Index* index_;
    };
    IndexFields Fields() { return IndexFields(this); }

    const detail::IndexSchema& schema() const { return def_; }

private:
    friend class TableDef;
    detail::IndexSchema def_;
};

// A table definition: a new one collects fields and indexes until it is appended to the database; one that
// belongs to the database changes the table at once (Fields.Append, Indexes.Append), unless the table is
// in use (3211).
class TableDef {
public:
    TableDef(std::shared_ptr<detail::DatabaseState> database, QString name, bool appended);

    const QString& Name() const { return name_; }
    void setName(const QString& name);
    bool appended() const { return appended_; }

    Field CreateField(const QString& name, int type = dbText, int size = 0) const;
    std::shared_ptr<dao::Index> CreateIndex(const QString& name) const;

    class TableFields {
    public:
        int Count() const;
        Field operator()(int position) const;
        Field operator()(const QString& name) const;
        void Append(const Field& field);

    private:
        friend class TableDef;
        explicit TableFields(TableDef* table) : table_(table) {}
        TableDef* table_;
    };
    class TableIndexes {
    public:
        int Count() const;
        std::shared_ptr<dao::Index> operator()(int position) const;
        std::shared_ptr<dao::Index> operator()(const QString& name) const;
        void Append(const std::shared_ptr<dao::Index>& index);
        void Delete(const QString& name);

    private:
        friend class TableDef;
        explicit TableIndexes(TableDef* table) : table_(table) {}
        TableDef* table_;
    };
    TableFields Fields() { return TableFields(this); }
    TableIndexes Indexes() { return TableIndexes(this); }

    long RecordCount() const;
    std::shared_ptr<Recordset> OpenRecordset(int type = dbOpenTable) const;

    // Creates the table with its fields, then its indexes (called by the database's TableDefs.Append).
    void create();

private:
    std::vector<detail::FieldSchema> currentFields() const;
    std::vector<detail::IndexSchema> currentIndexes() const;

    std::shared_ptr<detail::DatabaseState> database_;
    QString name_;
    bool appended_;
    std::vector<detail::FieldSchema> fields_;
    std::vector<std::shared_ptr<dao::Index>> indexes_;
};

} // namespace dao
