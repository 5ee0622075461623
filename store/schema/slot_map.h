#pragma once

#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"

#include <QString>
#include <vector>

namespace schema {

// One table put into its slot, with the index set on it (empty: none) and the name it is opened by.
struct SlotOpening {
    ranuras::Ranura slot;
    QString table;
    QString index;
};

// Every slot the main program fills, with its table, database kind and the index its opener sets.
struct SlotMapEntry {
    ranuras::Ranura slot;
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
const std::vector<ranuras::Ranura>& creationOrder(DatabaseKind kind);

// Every table a new database file of a kind receives, in creation order: the tables of its slots, then
// those without a slot in the order their schema lists them.
std::vector<const TableSchema*> creationTables(DatabaseKind kind);

// The reference tables of EMPRESAS.MDB and of the year reference database that the template fills, in order.
const std::vector<SlotOpening>& generalReferenceTables();
const std::vector<SlotOpening>& yearReferenceTables();

} // namespace schema
