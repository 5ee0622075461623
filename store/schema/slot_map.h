#pragma once

#include "store/schema/table_schema.h"

#include <QString>
#include <vector>

namespace schema {

// Bounds of the recordset array MiT: slots 0 to 500, slot 0 never used.
inline constexpr int kSlotCount = 501;

// Borrowed slots: the two work slots of the table copies (also Delegaciones and Calles), the second
// Empresas that the tax-forms hand-over puts in slot 3, and the year roll-over's source slot.
inline constexpr int kCopySourceSlot = 1;
inline constexpr int kCopyTargetSlot = 2;
inline constexpr int kTaxFormsCompaniesSlot = 3;
inline constexpr int kRollOverSlot = 79;

// One table put into its slot, with the index set on it (empty: none) and the name it is opened by.
struct SlotOpening {
    int slot;
    QString table;
    QString index;
};

// Every slot the main program fills, with its table, database kind and the index its opener sets.
struct SlotMapEntry {
    int slot;
    QString table;
    DatabaseKind kind;
    QString index;
};
const std::vector<SlotMapEntry>& slotMap();
const SlotMapEntry* slotMapEntry(int slot);

// The tables of the companies and the tax-forms database in the order the general opening takes them.
const std::vector<SlotOpening>& generalOpeningOrder(DatabaseKind kind);

// The tables of a company-side database in the order the opening of the company databases takes them.
const std::vector<SlotOpening>& companyOpeningOrder(DatabaseKind kind);

// The order in which the year-reference upgrade reopens each company-side database after the fills.
const std::vector<SlotOpening>& yearUpgradeOrder(DatabaseKind kind);

// The slots whose tables a new database file of a kind receives, in creation order.
const std::vector<int>& creationOrder(DatabaseKind kind);

// The reference tables of EMPRESAS.MDB and of the year reference database that the template fills, in order.
const std::vector<SlotOpening>& generalReferenceTables();
const std::vector<SlotOpening>& yearReferenceTables();

} // namespace schema
