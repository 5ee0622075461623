#include "store/schema/table_schema.h"

#include "store/schema/schema_notation.h"

#include <QFile>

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

// Each kind is read when first asked for: a start without a company reads only the general ones.
template <DatabaseKind kind> const std::vector<TableSchema>& loaded() {
    static const std::vector<TableSchema> tables = load(kind);
    return tables;
}

using K = DatabaseKind;
constexpr K kKinds[] = {K::General, K::TaxForms, K::YearReference, K::Company, K::CompanyYear, K::Documents};
// By the kind's value.
constexpr const std::vector<TableSchema>& (*kLoaded[])() = {&loaded<K::General>,       &loaded<K::TaxForms>,
                                                            &loaded<K::YearReference>, &loaded<K::Company>,
                                                            &loaded<K::CompanyYear>,   &loaded<K::Documents>};

} // namespace

const std::vector<TableSchema>& tablesOf(DatabaseKind kind) {
    return kLoaded[std::size_t(kind)]();
}

const TableSchema* tableForSlot(int slot) {
    if (slot == kNoSlot) return nullptr;
    for (DatabaseKind kind : kKinds)
        for (const TableSchema& t : tablesOf(kind))
            if (t.slot == slot) return &t;
    return nullptr;
}

const TableSchema* tableNamed(DatabaseKind kind, const QString& name) {
    for (const TableSchema& t : tablesOf(kind))
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

} // namespace schema
