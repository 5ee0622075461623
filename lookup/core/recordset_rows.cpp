/*
 * Adapters that let the line builder and the listing print read a recordset through their own
 * interfaces. Both share ownership of it and act on its current row, so moving the recordset
 * elsewhere changes what they read.
 */
#include "lookup/core/recordset_rows.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"

namespace lookup {

int RecordsetLookupRow::fieldCount() const {
    return rs_->Fields().Count();
}

int RecordsetLookupRow::fieldPosition(const QString& name) const {
    return rs_->fieldIndex(name);
}

// A Null is passed on as it is, because the line builder treats it differently by flavour.
rt::Variant RecordsetLookupRow::value(int position) const {
    return rs_->value(position);
}

int RecordsetLookupRow::fieldSize(int position) const {
    return rs_->Fields()(position).Size();
}

bool RecordsetListingRows::isEmpty() {
    return rs_->RecordCount() == 0;
}

void RecordsetListingRows::moveFirst() {
    rs_->MoveFirst();
}

bool RecordsetListingRows::atEnd() {
    return rs_->Eof();
}

void RecordsetListingRows::moveNext() {
    rs_->MoveNext();
    dao::DBEngine::Idle();
}

QString RecordsetListingRows::text(int field) {
    const rt::Variant value = rs_->value(field);
    return value.isNull() ? QString() : value.toString();
}

} // namespace lookup
