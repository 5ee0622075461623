#pragma once

#include "store/schema/table_schema.h"

#include <stdexcept>

namespace schema {

// A schema text that does not follow the notation or whose counts disagree.
class NotationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ParsedSchema {
    DatabaseKind kind = DatabaseKind::General;
    std::vector<TableSchema> tables;
};

// Reads the table notation of the shipped schema files. Every field line must cover exactly the range it
// names, the ranges must follow on from campo0 without gaps, and a table must end with the field count its
// heading gives; anything else throws NotationError naming the line.
ParsedSchema parseSchema(const QString& text);

} // namespace schema
