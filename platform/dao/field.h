#pragma once

#include "platform/dao/catalog.h"
#include "platform/dao/types.h"
#include "platform/runtime/variant.h"

#include <memory>

namespace dao {

class Recordset;
class RecordsetFields;

// A field: its definition (name, type, size, zero-length permission) and, for a field of a recordset, the
// value of the current record (or of the record being edited).
class Field {
public:
    Field() = default;

    const QString& Name() const { return def_.name; }
    int Type() const { return def_.type; }
    int Size() const { return def_.size; }
    bool AllowZeroLength() const { return def_.allowZeroLength; }
    void setAllowZeroLength(bool allow) { def_.allowZeroLength = allow; }
    bool Required() const { return def_.required; }
    void setRequired(bool required) { def_.required = required; }

    rt::Variant Value() const;
    void setValue(const rt::Variant& value);
    Field& operator=(const rt::Variant& value) {
        setValue(value);
        return *this;
    }
    operator rt::Variant() const { return Value(); }

    const detail::FieldSchema& schema() const { return def_; }

private:
    friend class Recordset;
    friend class RecordsetFields;
    friend class TableDef;
    friend class Index;
    explicit Field(detail::FieldSchema def) : def_(std::move(def)) {}
    Field(detail::FieldSchema def, std::shared_ptr<Recordset> owner, int ordinal)
        : def_(std::move(def)), owner_(std::move(owner)), ordinal_(ordinal) {}

    detail::FieldSchema def_;
    std::shared_ptr<Recordset> owner_;
    int ordinal_ = -1;
};

} // namespace dao
