#pragma once

#include "store/schema/table_schema.h"

#include <stdexcept>

namespace schema {

// A schema text that does not follow the notation or whose counts disagree.
class NotationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A slot that holds no table of its own: the table of another slot opened again for another use, or rows its
// user opens (no table). Its name says what it is for.
struct NamedSlot {
    int slot = 0;
    QString name;
    QString table; // empty: rows its user opens

    friend bool operator==(const NamedSlot&, const NamedSlot&) = default;
};

struct ParsedSchema {
    DatabaseKind kind = DatabaseKind::General;
    std::vector<TableSchema> tables;
    std::vector<NamedSlot> namedSlots;
};

// Reads the table notation of the shipped schema files. Every field line must cover exactly the range it
// names, the ranges must follow on from campo0 without gaps, and a table must end with the field count its
// heading gives; anything else throws NotationError naming the line. A heading "table - <name> <count>"
// gives a table without a slot, which its users open by name; a slot number is 1 or more. A line "slot
// <number> <name> [<table>]" names a slot without a table of its own and may stand in a text without a kind
// line.
ParsedSchema parseSchema(const QString& text);

} // namespace schema
