#pragma once

#include "platform/forms/row_source.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace dao {
class Recordset;
}

namespace forms {

// A recordset as the data-bound grid reads it: its rows in its current order (a table's current index),
// read through a clone so that the recordset keeps its position. The rows are read when the source is
// given a recordset and on Refresh; a grid bound to it reads them again each time.
class RecordsetRows : public RowSource {
public:
    explicit RecordsetRows(std::shared_ptr<dao::Recordset> recordset = nullptr);

    const std::shared_ptr<dao::Recordset>& recordset() const { return rs_; }
    void setRecordset(std::shared_ptr<dao::Recordset> recordset);
    // Orders a table-type recordset by the index and shows its rows in that order.
    void setIndex(const QString& index);
    // Reads the rows again, after the recordset's index or rows were changed directly.
    void Refresh();

    int fieldCount() const override { return static_cast<int>(names_.size()); }
    QString fieldName(int field) const override { return names_.value(field); }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QString text(int row, int field) const override;

private:
    void read();

    std::shared_ptr<dao::Recordset> rs_;
    QStringList names_;
    std::vector<QStringList> rows_;
};

} // namespace forms
