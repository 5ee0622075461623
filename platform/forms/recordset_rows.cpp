#include "platform/forms/recordset_rows.h"

#include "platform/dao/recordset.h"

namespace forms {

RecordsetRows::RecordsetRows(std::shared_ptr<dao::Recordset> recordset) : rs_(std::move(recordset)) {
    read();
}

void RecordsetRows::setRecordset(std::shared_ptr<dao::Recordset> recordset) {
    rs_ = std::move(recordset);
    Refresh();
}

void RecordsetRows::setIndex(const QString& index) {
    if (!rs_) rt::raise(91);
    rs_->setIndex(index);
    Refresh();
}

void RecordsetRows::Refresh() {
    read();
    changed();
}

QString RecordsetRows::text(int row, int field) const {
    if (row < 0 || row >= rowCount()) return {};
    return rows_[static_cast<std::size_t>(row)].value(field);
}

void RecordsetRows::read() {
    names_.clear();
    rows_.clear();
    if (!rs_) return;
    const dao::RecordsetFields fields = rs_->Fields();
    for (int f = 0; f < fields.Count(); ++f) names_ << fields(f).Name();
    const auto walker = rs_->Clone();
    if (rs_->Type() == dao::dbOpenTable && !rs_->Index().isEmpty()) walker->setIndex(rs_->Index());
    if (walker->RecordCount() == 0) return;
    for (walker->MoveFirst(); !walker->Eof(); walker->MoveNext()) {
        QStringList row;
        for (int f = 0; f < names_.size(); ++f) {
            const rt::Variant value = walker->value(f);
            row << (value.isNull() ? QString() : value.toString());
        }
        rows_.push_back(std::move(row));
    }
}

} // namespace forms
