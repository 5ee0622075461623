#include "store/schema/name_headers.h"

#include "store/schema/field_code.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace schema {

namespace {

const char* const kBanner =
    "// Generated from the schema files by generate_schema_names; do not edit.\n#pragma once\n\n";

struct Slot {
    QString name;
    QString table; // empty: rows its user opens
};

// Every slot by number, refusing the clashes that would give one slot two names or one name two slots.
std::map<int, Slot> slotsOf(const std::vector<ParsedSchema>& schemas) {
    std::map<int, Slot> bySlot;
    QSet<QString> names;
    const auto name = [&](const QString& given) {
        if (names.contains(given.toLower()))
            throw NotationError("the name " + given.toStdString() + " is given twice");
        names.insert(given.toLower());
    };
    const auto add = [&](int number, const QString& given, const QString& table) {
        if (bySlot.count(number))
            throw NotationError(QStringLiteral("slot %1 is given twice").arg(number).toStdString());
        name(given);
        bySlot.emplace(number, Slot{given, table});
    };
    // A table without a slot takes no number, but its name all the same: its users open it by that name.
    QSet<QString> tables;
    for (const ParsedSchema& schema : schemas)
        for (const TableSchema& t : schema.tables) {
            if (t.hasSlot())
                add(t.slot, t.name, t.name);
            else
                name(t.name);
            tables.insert(t.name.toLower());
        }
    for (const ParsedSchema& schema : schemas)
        for (const NamedSlot& s : schema.namedSlots) {
            if (!s.table.isEmpty() && !tables.contains(s.table.toLower()))
                throw NotationError("slot " + s.name.toStdString() +
                                    " holds a table no schema defines: " + s.table.toStdString());
            add(s.slot, s.name, s.table);
        }
    return bySlot;
}

QString ranurasHeader(const std::map<int, Slot>& bySlot) {
    QString text = kBanner;
    text += R"(namespace ranuras {

// The slots of the recordset array MiT, each named after the table it holds, or after its use when it holds
// no table of its own.
enum Ranura : int {
)";
    for (const auto& [number, slot] : bySlot) {
        text += QStringLiteral("    %1 = %2,").arg(slot.name).arg(number);
        if (slot.table != slot.name)
            text += slot.table.isEmpty() ? QStringLiteral(" // rows its user opens")
                                         : QStringLiteral(" // ") + slot.table;
        text += '\n';
    }
    text += R"(};

// Every named slot in slot order, with the table it holds (empty: rows its user opens).
struct RanuraNombrada {
    Ranura ranura;
    const char* nombre;
    const char* tabla;
};
inline constexpr RanuraNombrada kRanuras[] = {
)";
    for (const auto& [number, slot] : bySlot)
        text += QStringLiteral("    {%1, \"%1\", \"%2\"},\n").arg(slot.name, slot.table);
    text += "};\n\n} // namespace ranuras\n";
    return text;
}

QString typeName(int type) {
    switch (type) {
    case kTextType:
        return QStringLiteral("schema::kTextType");
    case kMemoType:
        return QStringLiteral("schema::kMemoType");
    case kDateType:
        return QStringLiteral("schema::kDateType");
    default:
        return QString::number(type);
    }
}

QString camposHeader(const std::vector<ParsedSchema>& schemas) {
    // In slot order, the tables without a slot after them in the order their schemas list them.
    std::vector<const TableSchema*> tables;
    for (const ParsedSchema& schema : schemas)
        for (const TableSchema& t : schema.tables) tables.push_back(&t);
    std::stable_sort(tables.begin(), tables.end(), [](const TableSchema* a, const TableSchema* b) {
        return a->hasSlot() && (!b->hasSlot() || a->slot < b->slot);
    });
    QString text = kBanner;
    text += "#include \"store/schema/campo.h\"\n\n"
            "// The fields of every table, by table: campos::<table>::campo<i>.\n"
            "namespace campos {\n";
    for (const TableSchema* table : tables) {
        text += QStringLiteral("\nnamespace %1 {\n").arg(table->name);
        for (int i = 0; i < table->fieldCount(); ++i) {
            const FieldSpec spec = fieldFromCode(table->codes[i]);
            const int width = spec.type == kTextType ? spec.size : 0;
            text += QStringLiteral("inline constexpr schema::Campo %1{\"%1\", %2, %3, %4};\n")
                        .arg(fieldName(i))
                        .arg(i)
                        .arg(typeName(spec.type))
                        .arg(width);
        }
        text += QStringLiteral("} // namespace %1\n").arg(table->name);
    }
    text += "\n} // namespace campos\n";
    return text;
}

} // namespace

NameHeaders nameHeaders(const std::vector<ParsedSchema>& schemas) {
    return {ranurasHeader(slotsOf(schemas)), camposHeader(schemas)};
}

} // namespace schema
