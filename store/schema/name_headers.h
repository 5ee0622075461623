#pragma once

#include "store/schema/schema_notation.h"

#include <QString>
#include <vector>

namespace schema {

// The texts of the two headers the build generates from the schema files: "store/schema/ranuras.h", the
// enum of slots, and "store/schema/campos.h", the fields of every table.
struct NameHeaders {
    QString ranuras;
    QString campos;
};

// Both headers for the tables and named slots of the given schema files. Throws NotationError when two
// slots share a number, two names differ only in case or repeat, or a named slot holds a table that no
// schema defines.
NameHeaders nameHeaders(const std::vector<ParsedSchema>& schemas);

} // namespace schema
