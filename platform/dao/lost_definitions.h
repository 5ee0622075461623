#pragma once

#include "page_recovery.h"

#include <functional>
#include <vector>

namespace dao::detail {

// The definitions a damaged file lost that the engine's catalog still describes, made again as the engine
// makes them: a table of the fields the catalog gives it, an index with the checks of its key.
struct LostDefinitions {
    std::vector<SchemaEntry> tables; // no page of the file is their root
    // Indexes and checks of their keys, of those tables and of tables whose definitions read.
    std::vector<SchemaEntry> others;
};

// Whether the table's definition lets its field hold a Null: false for a field it has not.
using TakesNull = std::function<bool(const SchemaEntry& table, const QString& field)>;

// What the rows read of the catalog describe and no definition read makes. A table is made again only when
// the catalog's description of the fields was read whole, which could otherwise leave it without some.
LostDefinitions lostDefinitions(const PageRecovery& recovery, const TakesNull& takesNull);

} // namespace dao::detail
