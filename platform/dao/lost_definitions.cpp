#include "lost_definitions.h"

#include "catalog.h"
#include "schema_changes.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

namespace dao::detail {
namespace {

bool isInteger(const std::vector<StoredValue>& values, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (values[i].kind != StoredValue::Kind::Integer) return false;
    return true;
}

QString key(const QString& name) {
    return name.toLower();
}

// The names a statement makes and works on: `CREATE [UNIQUE] INDEX "a" ON "t"`, `CREATE TABLE "t"`.
struct Named {
    QString type, name, table;
};
Named namedBy(const QString& sql) {
    static const QRegularExpression statement(
        QStringLiteral(
            R"(^\s*CREATE\s+(?:UNIQUE\s+)?(TABLE|INDEX|TRIGGER|VIEW)\s+("(?:[^"]|"")*"|[^\s(]+)(?:.*?\sON\s+("(?:[^"]|"")*"|[^\s(]+))?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = statement.match(sql);
    if (!m.hasMatch()) return {};
    const auto unquoted = [](QString name) {
        if (name.startsWith(u'"') && name.endsWith(u'"') && name.size() >= 2)
            name = name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
        return name;
    };
    const QString type = m.captured(1).toLower();
    return {type, unquoted(m.captured(2)),
            type == QLatin1String("index") ? unquoted(m.captured(3)) : QString()};
}

// The one of two readings that a third agrees with; the first when none does.
QString agreed(const QString& first, const QString& second, const QString& third) {
    if (first == second || first == third || second != third || third.isEmpty()) return first;
    return second;
}

QString catalogStatement(const QString& table) {
    for (const QString& statement : Catalog::tablesSql().split(u';', Qt::SkipEmptyParts))
        if (statement.startsWith(QStringLiteral("CREATE TABLE ") + table + u'(')) return statement;
    return {};
}

} // namespace

SchemaEntry sane(const SchemaEntry& read) {
    SchemaEntry entry = read;
    const Named named = namedBy(read.sql);
    if (!named.type.isEmpty() && named.type != entry.type && entry.type != QLatin1String("index"))
        entry.type = named.type;
    if (entry.type == QLatin1String("table")) {
        entry.name = agreed(read.name, read.table, named.name);
        entry.table = entry.name;
    } else if (entry.type == QLatin1String("index") && !named.name.isEmpty()) {
        entry.name = agreed(read.name, named.name, QString());
        entry.table = agreed(read.table, named.table, QString());
        if (read.name != named.name && read.name.startsWith(QLatin1String("sqlite_autoindex_")))
            entry.name = read.name;
    }
    return entry;
}

Definitions definitionsOf(const std::vector<SchemaEntry>& read, bool schemaWhole, const CatalogRead& catalog,
                          const StatementOf& statement, const TakesNull& takesNull) {
    Definitions made;
    // Each field the catalog describes, with its table, in the order the fields were added.
    std::vector<std::pair<QString, FieldSchema>> described;
    for (const auto& values : catalog.fields) {
        if (values.size() != 6 || !isInteger(values, 2, 6) || values[0].text().isEmpty()) continue;
        described.emplace_back(values[0].text(),
                               FieldSchema{values[1].text(), int(values[2].integer), int(values[3].integer),
                                           values[4].integer != 0, values[5].integer != 0});
    }
    std::map<QString, std::pair<QString, std::vector<FieldSchema>>> fieldsOf; // by table, in the order made
    std::vector<QString> describedOrder;
    for (const auto& [table, field] : described) {
        auto [it, added] = fieldsOf.emplace(key(table), std::pair{table, std::vector<FieldSchema>{}});
        if (added) describedOrder.push_back(key(table));
        it->second.second.push_back(field);
    }
    const auto fromCatalog = [&](const QString& name, quint32 root) {
        const auto& [table, fields] = fieldsOf.at(key(name));
        // Its required fields checked as those of a field added to a table with rows, which may hold a Null.
        return Definitions::Table{
            {QStringLiteral("table"), table, table, root, tableDefinition(table, fields, false)},
            true,
            false};
    };
    std::set<QString> tables;
    for (const SchemaEntry& entry : read) {
        if (entry.type != QLatin1String("table") || tables.count(key(entry.name))) continue;
        if (Catalog::isCatalogTable(entry.name)) {
            if (kCatalogTables.contains(entry.name)) {
                made.tables.push_back(
                    {{entry.type, entry.name, entry.name, entry.root, catalogStatement(entry.name)},
                     false,
                     true});
                tables.insert(key(entry.name));
            }
            continue;
        }
        const QStringList columns = statement.columns(entry);
        const bool describedWhole = catalog.fieldsWhole && fieldsOf.count(key(entry.name));
        QStringList catalogColumns;
        if (describedWhole)
            for (const FieldSchema& f : fieldsOf.at(key(entry.name)).second)
                catalogColumns << f.name.toLower();
        QStringList own;
        for (const QString& c : columns) own << c.toLower();
        // A definition that names the fields otherwise than the catalog, as many as it describes, or is
        // worded otherwise than the engine words it, was damaged where it still reads; one that names fewer
        // or more is whole beside a catalog that lost rows.
        if (!columns.isEmpty() && (!describedWhole || own.size() != catalogColumns.size() ||
                                   (own == catalogColumns && statement.asTheEngineWrites(entry))))
            made.tables.push_back({entry, false, false});
        else if (describedWhole)
            made.tables.push_back(fromCatalog(entry.name, entry.root));
        else if (!columns.isEmpty())
            made.tables.push_back({entry, false, false});
        else {
            made.unmade.push_back(entry);
            continue;
        }
        tables.insert(key(entry.name));
    }
    // A table the catalog describes and no definition makes is one whose definition was lost, when one may
    // have been; a name that does not read whole is a damaged row's.
    if (catalog.fieldsWhole && !schemaWhole)
        for (const QString& table : describedOrder)
            if (!tables.count(table) && !Catalog::isCatalogTable(table) &&
                !table.contains(QChar::ReplacementCharacter)) {
                made.tables.push_back(fromCatalog(fieldsOf.at(table).first, 0));
                tables.insert(table);
            }
    for (const QString& table : kCatalogTables)
        if (!tables.count(key(table))) {
            made.tables.push_back(
                {{QStringLiteral("table"), table, table, 0, catalogStatement(table)}, false, true});
            tables.insert(key(table));
        }
    // The table of that name as made.
    const auto table = [&](const QString& name) -> const Definitions::Table* {
        for (const Definitions::Table& t : made.tables)
            if (!t.catalog && key(t.entry.name) == key(name)) return &t;
        return nullptr;
    };
    std::map<QString, QString> ownStatement; // the file's, by name
    for (const SchemaEntry& entry : read)
        if (entry.type != QLatin1String("table") && !entry.sql.isEmpty())
            ownStatement.emplace(key(entry.name), entry.sql);
    std::set<QString> generated;
    const auto add = [&](const QString& owner, const std::vector<std::pair<QString, QString>>& statements,
                         const QString& index) {
        for (const auto& [name, sql] : statements) {
            if (!generated.insert(key(name)).second) continue;
            const auto own = ownStatement.find(key(name));
            made.others.push_back(
                {{name == index ? QStringLiteral("index") : QStringLiteral("trigger"), name, owner, 0, sql},
                 own == ownStatement.end() ? QString() : own->second});
        }
    };
    for (const auto& values : catalog.indexes) {
        if (values.size() != 8 || !isInteger(values, 4, 8)) continue;
        const Definitions::Table* owner = table(values[0].text());
        if (!owner) continue;
        const IndexSchema index{values[1].text(),       values[2].text(),       values[3].text().split(u','),
                                values[4].integer != 0, values[5].integer != 0, values[6].integer != 0,
                                values[7].integer != 0};
        // A row damaged where it still reads names its index otherwise than the engine names it, or fields
        // its table has not: the file's own statements make that index.
        const QStringList columns = statement.columns(owner->entry);
        if (index.sqlName.compare(owner->entry.name + u'$' + index.name, Qt::CaseInsensitive) != 0 ||
            index.name.contains(QChar::ReplacementCharacter) ||
            std::any_of(index.fields.begin(), index.fields.end(),
                        [&](const QString& f) { return !columns.contains(f, Qt::CaseInsensitive); }))
            continue;
        add(owner->entry.name, indexDefinitions(owner->entry.name, index), index.sqlName);
    }
    for (const auto& [name, field] : described) {
        const Definitions::Table* owner = table(name);
        if (field.required && owner && (owner->fromCatalog || takesNull(owner->entry, field.name)))
            add(owner->entry.name, requiredFieldChecks(owner->entry.name, field.name), {});
    }
    for (const SchemaEntry& entry : read) {
        if (entry.type == QLatin1String("table") || entry.sql.isEmpty() || generated.count(key(entry.name)))
            continue;
        if (entry.type != QLatin1String("view") && !table(entry.table)) continue;
        generated.insert(key(entry.name));
        made.others.push_back({entry, QString()});
    }
    return made;
}

} // namespace dao::detail
