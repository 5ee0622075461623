#include "tabledef.h"

#include "connection.h"
#include "database_state.h"
#include "recordset.h"
#include "schema_changes.h"
#include "statements.h"

namespace dao {

Field Index::CreateField(const QString& name) const {
    detail::FieldSchema f;
    f.name = name;
    return Field(f);
}

Field Index::IndexFields::operator()(int position) const {
    if (position < 0 || position >= Count()) rt::raise(3265);
    return index_->CreateField(index_->def_.fields.at(position));
}

void Index::IndexFields::Append(const Field& field) {
    for (const QString& f : index_->def_.fields)
        if (f.compare(field.Name(), Qt::CaseInsensitive) == 0) rt::raise(3367);
    index_->def_.fields << field.Name();
}

TableDef::TableDef(std::shared_ptr<detail::DatabaseState> database, QString name, bool appended)
    : database_(std::move(database)), name_(std::move(name)), appended_(appended) {}

void TableDef::setName(const QString& name) {
    if (appended_) rt::raise(3219);
    name_ = name;
}

Field TableDef::CreateField(const QString& name, int type, int size) const {
    detail::FieldSchema f;
    f.name = name;
    f.type = type;
    f.size = type == dbText ? (size > 0 ? size : 50) : 0;
    // Text and memo fields of a new definition refuse the empty text until they are told otherwise.
    f.allowZeroLength = false;
    return Field(f);
}

std::shared_ptr<dao::Index> TableDef::CreateIndex(const QString& name) const {
    return std::make_shared<dao::Index>(name);
}

std::vector<detail::FieldSchema> TableDef::currentFields() const {
    if (!appended_) return fields_;
    auto schema = database_->use().catalog().table(name_);
    if (!schema) rt::raise(3011, {name_});
    return schema->fields;
}

std::vector<detail::IndexSchema> TableDef::currentIndexes() const {
    if (!appended_) {
        std::vector<detail::IndexSchema> list;
        for (const auto& i : indexes_) list.push_back(i->schema());
        return list;
    }
    auto schema = database_->use().catalog().table(name_);
    if (!schema) rt::raise(3011, {name_});
    return schema->indexes;
}

int TableDef::TableFields::Count() const {
    return int(table_->currentFields().size());
}

Field TableDef::TableFields::operator()(int position) const {
    const auto fields = table_->currentFields();
    if (position < 0 || position >= int(fields.size())) rt::raise(3265);
    return Field(fields[std::size_t(position)]);
}

Field TableDef::TableFields::operator()(const QString& name) const {
    for (const auto& f : table_->currentFields())
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return Field(f);
    rt::raise(3265);
}

void TableDef::TableFields::Append(const Field& field) {
    if (table_->appended_) {
        detail::addField(table_->database_->use(), table_->name_, field.schema());
        return;
    }
    for (const auto& f : table_->fields_)
        if (f.name.compare(field.Name(), Qt::CaseInsensitive) == 0) rt::raise(3191, {field.Name()});
    table_->fields_.push_back(field.schema());
}

int TableDef::TableIndexes::Count() const {
    return int(table_->currentIndexes().size());
}

std::shared_ptr<dao::Index> TableDef::TableIndexes::operator()(int position) const {
    const auto indexes = table_->currentIndexes();
    if (position < 0 || position >= int(indexes.size())) rt::raise(3265);
    auto index = std::make_shared<dao::Index>(QString());
    index->def_ = indexes[std::size_t(position)];
    return index;
}

std::shared_ptr<dao::Index> TableDef::TableIndexes::operator()(const QString& name) const {
    for (const auto& i : table_->currentIndexes()) {
        if (i.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        auto index = std::make_shared<dao::Index>(QString());
        index->def_ = i;
        return index;
    }
    rt::raise(3265);
}

void TableDef::TableIndexes::Append(const std::shared_ptr<dao::Index>& index) {
    if (table_->appended_) {
        detail::createIndex(table_->database_->use(), table_->name_, index->schema());
        return;
    }
    for (const auto& i : table_->indexes_)
        if (i->Name().compare(index->Name(), Qt::CaseInsensitive) == 0) rt::raise(3284, {index->Name()});
    table_->indexes_.push_back(index);
}

void TableDef::TableIndexes::Delete(const QString& name) {
    if (table_->appended_) {
        detail::dropIndex(table_->database_->use(), table_->name_, name);
        return;
    }
    auto& list = table_->indexes_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->Name().compare(name, Qt::CaseInsensitive) == 0) {
            list.erase(it);
            return;
        }
    }
    rt::raise(3265);
}

void TableDef::create() {
    if (appended_) rt::raise(3367);
    auto& connection = database_->use();
    detail::createTable(connection, name_, fields_);
    appended_ = true;
    for (const auto& index : indexes_) detail::createIndex(connection, name_, index->schema());
    indexes_.clear();
    fields_.clear();
}

long TableDef::RecordCount() const {
    auto& connection = database_->use();
    auto schema = connection.catalog().table(name_);
    if (!schema) rt::raise(3011, {name_});
    detail::Query q(connection, QStringLiteral("SELECT count(*) FROM %1").arg(detail::quoted(schema->name)));
    q.step();
    return long(q.int64(0));
}

std::shared_ptr<Recordset> TableDef::OpenRecordset(int type) const {
    if (!appended_) rt::raise(3219);
    return detail::openRecordset(database_, name_, type, {});
}

} // namespace dao
