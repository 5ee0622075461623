#pragma once

#include "page_recovery.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace dao::detail {

// The rows of the engine's catalog read from a damaged file: what it describes of each field and index.
struct CatalogRead {
    std::vector<std::vector<StoredValue>> fields;  // tbl, name, type, size, allow_zero, required
    bool fieldsWhole = false;                      // every page of the fields' description read
    std::vector<std::vector<StoredValue>> indexes; // tbl, name, sql_name, fields, and four flags
};

// A definition as its row of the schema table says it, where a damaged row says one thing twice: a table's
// name by the two of its name, its table's name and its statement that agree, a type by its statement.
SchemaEntry sane(const SchemaEntry& read);

// What the new file is made of, as the engine made the damaged one.
struct Definitions {
    // Each table, with the statement that makes it and the root of its tree in the damaged file (0: its
    // rows lie only on pages no tree reaches). A table whose own definition was lost, or does not make the
    // fields the catalog describes, is made from the catalog; the catalog's own tables always are, as the
    // engine makes them.
    struct Table {
        SchemaEntry entry;
        bool fromCatalog = false;
        bool catalog = false;
    };
    std::vector<Table> tables;
    // Tables the file defines that nothing makes: their rows are lost.
    std::vector<SchemaEntry> unmade;
    // Indexes and the checks of their keys and of required fields, as the catalog describes them, then the
    // file's other indexes, triggers and views: each with the file's own statement of that name, if any, to
    // fall back on when its own fails.
    struct Other {
        SchemaEntry entry;
        QString fallback;
    };
    std::vector<Other> others;
};

// The columns a table's statement makes, by name, none when it makes none; and whether the statement is
// word for word the one the engine writes for them.
struct StatementOf {
    std::function<QStringList(const SchemaEntry& table)> columns;
    std::function<bool(const SchemaEntry& table)> asTheEngineWrites;
};
// Whether the table's definition lets its field hold a Null: false for a field it has not.
using TakesNull = std::function<bool(const SchemaEntry& table, const QString& field)>;

// The definitions of the new file from those the damaged one holds (`schemaWhole` when every page of them
// read) and what its catalog describes. A table is made from the catalog only when the catalog's description
// of the fields was read whole, which could otherwise leave it without some, and the file's own statement
// does not make it as the engine does: it makes no table, names the fields otherwise, or is worded otherwise.
Definitions definitionsOf(const std::vector<SchemaEntry>& read, bool schemaWhole, const CatalogRead& catalog,
                          const StatementOf& statement, const TakesNull& takesNull);

} // namespace dao::detail
