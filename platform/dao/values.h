#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstddef>

struct sqlite3_stmt;
struct sqlite3_value;

namespace dao::detail {

// How a field of each engine type is stored: text as TEXT, dates as the serial (REAL), numbers as numbers,
// Yes/No as -1 and 0.
QString columnType(int dataType);
// The engine type of a column from its declared type; 0 when it has none (an expression).
int dataTypeOf(const QString& declaredType);

// Room for the texts bound to one use of a statement, in UTF-8, kept until its bindings are cleared:
// SQLite reads a text where it stands here instead of taking a copy of its own.
class BoundTexts {
public:
    // The text's bytes, closed by a zero, and their count, or -1 when the text holds no zero of its own;
    // null when the room is full, or for a text with a surrogate, which is left to SQLite's own copy.
    const char* hold(const QString& text, int& length);

private:
    std::array<char, 2048> bytes_;
    std::size_t used_ = 0;
};

// A text is bound from `texts` when given and when it fits there, by copy otherwise.
void bindValue(sqlite3_stmt* stmt, int position, const rt::Variant& value, BoundTexts* texts = nullptr);
// A stored value as the field's type gives it; without a type, as SQLite holds it.
rt::Variant columnValue(sqlite3_stmt* stmt, int column, int dataType);
rt::Variant sqlValue(sqlite3_value* value, int dataType = 0);

// A value assigned to a field, converted to the field's type (Empty and Null store Null).
rt::Variant convertForField(const rt::Variant& value, int dataType);

} // namespace dao::detail
