#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <vector>

namespace lookup {

// The two flavours of lookup line. The payroll one knows the position layout "3" and reads layout "2"
// values as dates; the tax-forms one has no position layout, reads layout "2" from the field's text, and
// refuses a row whose text column holds no value.
enum class LineFlavour { Payroll, TaxForms };

// One column code "NNL": the field campoNN and the layout character L.
struct ColumnCode {
    int field = 0;
    QChar layout;
};
ColumnCode readColumnCode(const rt::Variant& code);

// One row of a lookup query, as the line builder reads it.
class LookupRow {
public:
    virtual ~LookupRow() = default;
    virtual int fieldCount() const = 0;
    // The position of a field by name, without regard to case; 3265 when the row has none.
    virtual int fieldPosition(const QString& name) const = 0;
    virtual rt::Variant value(int position) const = 0;
    // The defined size of the field: its length in characters for a text field.
    virtual int fieldSize(int position) const = 0;
};

// The lookup line of a row: the columns' texts in code order, two blanks before every column after the
// first. A column without a value shows as blanks of its width, so every later column keeps its place.
QString buildLookupLine(const std::vector<rt::Variant>& codes, const LookupRow& row, LineFlavour flavour);

// The fixed three-column line of the accounting-product lookup (46 characters) from fields 0, 1 and 2: the
// recordset is the accounting product's, whose field names are its own, so its fields are read by position.
QString buildAccountingLine(const LookupRow& row);

} // namespace lookup
