/*
 * Keeps a text copy of a recordset's rows for a grid to read by row and field number. The
 * constructor and setIndex fill it through reload, and text answers from the copy alone, so later
 * changes in the table appear only after another setIndex.
 */
#include "lookup/core/recordset_grid_source.h"

#include "platform/dao/recordset.h"

namespace lookup {

RecordsetGridSource::RecordsetGridSource(std::shared_ptr<dao::Recordset> recordset)
    : rs_(std::move(recordset)) {
    // Must be set before reload, which reads this many fields per row.
    fieldCount_ = rs_->Fields().Count();
    reload();
}

void RecordsetGridSource::setIndex(const QString& index) {
    rs_->setIndex(index);
    reload();
    changed();
}

QString RecordsetGridSource::fieldName(int field) const {
    return rs_->Fields()(field).Name();
}

QString RecordsetGridSource::text(int row, int field) const {
    return rows_.at(row).value(field);
}

void RecordsetGridSource::reload() {
    rows_.clear();
    // A clone walks the rows, so the position of the recordset itself is left alone.
    const auto walker = rs_->Clone();
    if (!rs_->Index().isEmpty()) walker->setIndex(rs_->Index());
    if (walker->RecordCount() == 0) return;
    for (walker->MoveFirst(); !walker->Eof(); walker->MoveNext()) {
        QStringList row;
        for (int f = 0; f < fieldCount_; ++f) {
            const rt::Variant value = walker->value(f);
            row << (value.isNull() ? QString() : value.toString());
        }
        rows_.push_back(row);
    }
}

} // namespace lookup
