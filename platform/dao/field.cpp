/*
 * Values are read and written through the owning recordset by ordinal; without one, 3219 rises.
 */
#include "field.h"

#include "recordset.h"

namespace dao {

rt::Variant Field::Value() const {
    if (!owner_) rt::raise(3219);
    return owner_->value(ordinal_);
}

void Field::setValue(const rt::Variant& value) {
    if (!owner_) rt::raise(3219);
    owner_->setValue(ordinal_, value);
}

} // namespace dao
