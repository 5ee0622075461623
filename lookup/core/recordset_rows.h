#pragma once

#include "lookup/core/listing_print.h"
#include "lookup/core/lookup_line.h"

#include <memory>

namespace dao {
class Recordset;
}

namespace lookup {

// The current row of a recordset, for the lookup line.
class RecordsetLookupRow : public LookupRow {
public:
    explicit RecordsetLookupRow(std::shared_ptr<dao::Recordset> recordset) : rs_(std::move(recordset)) {}
    int fieldCount() const override;
    int fieldPosition(const QString& name) const override;
    rt::Variant value(int position) const override;
    int fieldSize(int position) const override;

private:
    std::shared_ptr<dao::Recordset> rs_;
};

// The rows of a recordset in its current order, for the listing print. Every step to the next row lets
// the engine release its read locks, so other terminals are not held up by a long print.
class RecordsetListingRows : public ListingRows {
public:
    explicit RecordsetListingRows(std::shared_ptr<dao::Recordset> recordset) : rs_(std::move(recordset)) {}
    bool isEmpty() override;
    void moveFirst() override;
    bool atEnd() override;
    void moveNext() override;
    QString text(int field) override;

private:
    std::shared_ptr<dao::Recordset> rs_;
};

} // namespace lookup
