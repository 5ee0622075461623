/*
 * Copies a statement's current row into values that outlive the next step, leaving texts as bytes
 * in one shared buffer until operator[] makes and keeps the Variant.
 */
#include "stored_row.h"

#include "types.h"
#include "values.h"

#include <sqlite3.h>

namespace dao::detail {

StoredRow::StoredRow(sqlite3_stmt* stmt, int first, const std::vector<int>& types,
                     const std::vector<char>* selected)
    : values_(types.size()), spans_(types.size()) {
    texts_.reserve(types.size() * 8);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (selected && !(*selected)[i]) {
            spans_[i].length = Absent;
            whole_ = false;
            continue;
        }
        // Only fields that are read use up a column: with first 1 and marks 1, 0, 1, field 0 reads
        // column 1 and field 2 reads column 2.
        const int column = first++;
        const int stored = sqlite3_column_type(stmt, column);
        if (stored == SQLITE_NULL) {
            spans_[i].length = Null;
            continue;
        }
        if (stored != SQLITE_TEXT || (types[i] != dbText && types[i] != dbMemo)) {
            values_[i] = columnValue(stmt, column, types[i]);
            continue;
        }
        // The bytes as stored: asked for as text, SQLite would first copy each value to end it with a zero.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        const int length = sqlite3_column_bytes(stmt, column);
        // An offset, not a pointer, since the buffer may move as it grows: "Ana" then "Luz" give
        // {0, 3} and {3, 3}.
        spans_[i] = {int(texts_.size()), length};
        // For an empty text SQLite may give a null pointer; the span's length 0 still makes it an
        // empty string, not a Null.
        if (length > 0) texts_.append(bytes, std::size_t(length));
    }
}

StoredRow::StoredRow(std::vector<rt::Variant> values) : values_(std::move(values)), spans_(values_.size()) {}

const rt::Variant& StoredRow::operator[](std::size_t i) const {
    // No stored value reads as Empty: an Empty one is still to be made.
    rt::Variant& value = values_[i];
    if (value.isEmpty()) {
        const Span& span = spans_[i];
        if (span.length == Null)
            value = rt::Null;
        else if (span.length >= 0)
            value = rt::Variant(QString::fromUtf8(texts_.data() + span.start, span.length));
    }
    return value;
}

void StoredRow::set(std::size_t i, rt::Variant value) {
    values_[i] = std::move(value);
    // Clearing the span keeps an Empty value, once set, from being replaced by the old text at the
    // next read.
    spans_[i] = {};
}

std::vector<rt::Variant> StoredRow::all() const {
    std::vector<rt::Variant> values;
    values.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) values.push_back((*this)[i]);
    return values;
}

} // namespace dao::detail
