#include "lost_definitions.h"

#include "catalog.h"
#include "schema_changes.h"

#include <map>

namespace dao::detail {
namespace {

// The rows read of the catalog's table of that name; none when its definition was not read.
const TreeRows* catalogRows(const PageRecovery& recovery, const QString& name) {
    for (const SchemaEntry& d : recovery.schema)
        if (d.type == QLatin1String("table") && d.name == name) {
            const auto found = recovery.trees.find(d.root);
            return found == recovery.trees.end() ? nullptr : &found->second;
        }
    return nullptr;
}

bool isInteger(const std::vector<StoredValue>& values, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (values[i].kind != StoredValue::Kind::Integer) return false;
    return true;
}

} // namespace

LostDefinitions lostDefinitions(const PageRecovery& recovery, const TakesNull& takesNull) {
    // The definition read of that name, of any kind.
    const auto read = [&](const QString& name) -> const SchemaEntry* {
        for (const SchemaEntry& d : recovery.schema)
            if (d.name.compare(name, Qt::CaseInsensitive) == 0) return &d;
        return nullptr;
    };
    // Each field the catalog describes, with its table, in the order the fields were added.
    std::vector<std::pair<QString, FieldSchema>> described;
    const TreeRows* fields = catalogRows(recovery, QStringLiteral("dao_fields"));
    if (fields)
        for (const auto& [rowid, values] : fields->rows) {
            // tbl, name, type, size, allow_zero, required
            if (values.size() != 6 || !isInteger(values, 2, 6)) continue;
            described.emplace_back(values[0].text(),
                                   FieldSchema{values[1].text(), int(values[2].integer),
                                               int(values[3].integer), values[4].integer != 0,
                                               values[5].integer != 0});
        }
    LostDefinitions lost;
    if (fields && fields->whole) {
        std::vector<std::pair<QString, std::vector<FieldSchema>>> tables; // in the order they were made
        std::map<QString, std::size_t> at;
        for (const auto& [table, field] : described) {
            if (table.isEmpty() || Catalog::isCatalogTable(table) || read(table)) continue;
            const auto [it, added] = at.emplace(table.toLower(), tables.size());
            if (added) tables.emplace_back(table, std::vector<FieldSchema>{});
            tables[it->second].second.push_back(field);
        }
        // Its required fields checked as those of a field added to a table with rows, which may hold a Null.
        for (const auto& [table, columns] : tables)
            lost.tables.push_back(
                {QStringLiteral("table"), table, table, 0, tableDefinition(table, columns, false)});
    }
    // The table of that name, read or made again.
    const auto table = [&](const QString& name) -> const SchemaEntry* {
        if (const SchemaEntry* d = read(name)) return d->type == QLatin1String("table") ? d : nullptr;
        for (const SchemaEntry& t : lost.tables)
            if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
        return nullptr;
    };
    const auto add = [&](const SchemaEntry& owner, const std::vector<std::pair<QString, QString>>& statements,
                         const QString& index) {
        for (const auto& [name, sql] : statements)
            if (!read(name))
                lost.others.push_back({name == index ? QStringLiteral("index") : QStringLiteral("trigger"),
                                       name, owner.name, 0, sql});
    };
    for (const auto& [name, field] : described) {
        const SchemaEntry* owner = table(name);
        if (field.required && owner && (owner->root == 0 || takesNull(*owner, field.name)))
            add(*owner, requiredFieldChecks(owner->name, field.name), {});
    }
    if (const TreeRows* indexes = catalogRows(recovery, QStringLiteral("dao_indexes")))
        for (const auto& [rowid, values] : indexes->rows) {
            // tbl, name, sql_name, fields, is_primary, is_required, is_unique, ignore_nulls
            if (values.size() != 8 || !isInteger(values, 4, 8)) continue;
            const SchemaEntry* owner = table(values[0].text());
            if (!owner) continue;
            const IndexSchema index{
                values[1].text(),       values[2].text(),       values[3].text().split(u','),
                values[4].integer != 0, values[5].integer != 0, values[6].integer != 0,
                values[7].integer != 0};
            add(*owner, indexDefinitions(owner->name, index), index.sqlName);
        }
    return lost;
}

} // namespace dao::detail
