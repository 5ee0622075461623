#pragma once

#include "platform/forms/row_source.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace dao {
class Recordset;
}

namespace lookup {

// A table-type recordset as the data-bound grid reads it: its rows in the order of its current index.
// Listing tables are small, so the rows are read once per order and kept.
class RecordsetGridSource : public forms::RowSource {
public:
    explicit RecordsetGridSource(std::shared_ptr<dao::Recordset> recordset);

    const std::shared_ptr<dao::Recordset>& recordset() const { return rs_; }
    // Orders the recordset by the index and shows the rows in that order.
    void setIndex(const QString& index);

    int fieldCount() const override { return fieldCount_; }
    QString fieldName(int field) const override;
    int rowCount() const override { return int(rows_.size()); }
    QString text(int row, int field) const override;

private:
    void reload();

    std::shared_ptr<dao::Recordset> rs_;
    int fieldCount_ = 0;
    std::vector<QStringList> rows_;
};

} // namespace lookup
