#pragma once

#include "platform/runtime/variant.h"

#include <QString>

struct sqlite3_stmt;
struct sqlite3_value;

namespace dao::detail {

// How a field of each engine type is stored: text as TEXT, dates as the serial (REAL), numbers as numbers,
// Yes/No as -1 and 0.
QString columnType(int dataType);
// The engine type of a column from its declared type; 0 when it has none (an expression).
int dataTypeOf(const QString& declaredType);

void bindValue(sqlite3_stmt* stmt, int position, const rt::Variant& value);
// A stored value as the field's type gives it; without a type, as SQLite holds it.
rt::Variant columnValue(sqlite3_stmt* stmt, int column, int dataType);
rt::Variant sqlValue(sqlite3_value* value, int dataType = 0);

// A value assigned to a field, converted to the field's type (Empty and Null store Null).
rt::Variant convertForField(const rt::Variant& value, int dataType);

} // namespace dao::detail
