#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace schema {

// The six kinds of database file that hold the system's tables.
enum class DatabaseKind { General, TaxForms, YearReference, Company, CompanyYear, Documents };

// One index definition as the builders take it: a name (empty = absent), up to six key field names in key
// order as the definition spells them, and the two flags, which are always set together or not at all.
struct IndexDef {
    QString name;
    QStringList keyFields;
    bool primary = false;
    bool required = false;

    bool present() const { return !name.isEmpty(); }
};

// A table's fixed schema: its slot in the recordset array (kNoSlot for a table its users reach by name), its
// name, the ordered field codes (field i is campo<i>) and three index definitions in build order.
inline constexpr int kNoSlot = 0;
struct TableSchema {
    int slot = kNoSlot;
    QString name;
    QStringList codes;
    std::array<IndexDef, 3> indexes;
    DatabaseKind kind = DatabaseKind::General;

    int fieldCount() const { return static_cast<int>(codes.size()); }
    bool hasSlot() const { return slot != kNoSlot; }
};

// Every table of one database kind, in the order its schema lists them. It serves the schema lists of both
// builders: DefineTablasGenerales (the general and tax-forms kinds) and DefineTablasEmpresa (the company,
// company-year, documents and year reference kinds).
const std::vector<TableSchema>& tablesOf(DatabaseKind kind);

// The table whose slot this is, across all kinds; nullptr for a slot that no table has (kNoSlot included).
const TableSchema* tableForSlot(int slot);

// The table of this name in a kind, matched without regard to case; nullptr when it has none.
const TableSchema* tableNamed(DatabaseKind kind, const QString& name);

} // namespace schema
