#pragma once

#include "platform/runtime/variant.h"

#include <string>
#include <vector>

struct sqlite3_stmt;

namespace dao::detail {

// The values of one record as a statement gave them. A stored text of a text field is kept as its UTF-8
// bytes, and a Null as a mark, each made a Variant the first time it is read: a seek or a query reads records
// whole, and the caller mostly reads a few of a wide record's fields. Every other value is made at once, as
// the field's type reads it.
class StoredRow {
public:
    StoredRow() = default;
    // The statement's current row from column `first` on, one column for each field type; with `selected`,
    // one for each field it marks only, the others left out of the row.
    StoredRow(sqlite3_stmt* stmt, int first, const std::vector<int>& types,
              const std::vector<char>* selected = nullptr);
    // Values made already.
    explicit StoredRow(std::vector<rt::Variant> values);

    std::size_t size() const { return values_.size(); }
    // Whether the row holds field `i`, and every field; only a field it holds may be read.
    bool has(std::size_t i) const { return spans_[i].length != Absent; }
    bool whole() const { return whole_; }
    const rt::Variant& operator[](std::size_t i) const;
    void set(std::size_t i, rt::Variant value);
    std::vector<rt::Variant> all() const;

private:
    // Where a kept text lies in texts_; no length for a value made already, or for a Null.
    static constexpr int Made = -1;
    static constexpr int Null = -2;
    static constexpr int Absent = -3;
    struct Span {
        int start = 0;
        int length = Made;
    };
    mutable std::vector<rt::Variant> values_;
    std::vector<Span> spans_;
    std::string texts_;
    bool whole_ = true;
};

} // namespace dao::detail
