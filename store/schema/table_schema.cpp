#include "store/schema/table_schema.h"

#include "store/schema/schema_notation.h"

#include <QFile>
#include <map>

namespace schema {

namespace {

QString resourceOf(DatabaseKind kind) {
    switch (kind) {
    case DatabaseKind::General:
        return QStringLiteral(":/schema/tables/general.schema");
    case DatabaseKind::TaxForms:
        return QStringLiteral(":/schema/tables/taxforms.schema");
    case DatabaseKind::YearReference:
        return QStringLiteral(":/schema/tables/yearref.schema");
    case DatabaseKind::Company:
        return QStringLiteral(":/schema/tables/company.schema");
    case DatabaseKind::CompanyYear:
        return QStringLiteral(":/schema/tables/companyyear.schema");
    case DatabaseKind::Documents:
        return QStringLiteral(":/schema/tables/documents.schema");
    }
    return {};
}

std::vector<TableSchema> load(DatabaseKind kind) {
    QFile file(resourceOf(kind));
    if (!file.open(QIODevice::ReadOnly))
        throw NotationError("schema resource missing: " + resourceOf(kind).toStdString());
    ParsedSchema parsed = parseSchema(QString::fromUtf8(file.readAll()));
    if (parsed.kind != kind)
        throw NotationError("schema resource of the wrong kind: " + resourceOf(kind).toStdString());
    return std::move(parsed.tables);
}

const std::map<DatabaseKind, std::vector<TableSchema>>& all() {
    static const auto schemas = [] {
        std::map<DatabaseKind, std::vector<TableSchema>> m;
        for (DatabaseKind k : {DatabaseKind::General, DatabaseKind::TaxForms, DatabaseKind::YearReference,
                               DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents})
            m.emplace(k, load(k));
        return m;
    }();
    return schemas;
}

} // namespace

const std::vector<TableSchema>& tablesOf(DatabaseKind kind) {
    return all().at(kind);
}

const TableSchema* tableForSlot(int slot) {
    for (const auto& [kind, tables] : all())
        for (const TableSchema& t : tables)
            if (t.slot == slot) return &t;
    return nullptr;
}

const TableSchema* tableNamed(DatabaseKind kind, const QString& name) {
    for (const TableSchema& t : tablesOf(kind))
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

} // namespace schema
