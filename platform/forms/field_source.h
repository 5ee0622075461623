#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace dao {
class Recordset;
}
namespace files {
class Record;
}

namespace forms {

// Where the text of a box of a field table lives.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    // How many characters the field holds; 0 when it sets no limit (or cannot tell yet).
    virtual int width() const = 0;
    // The field's text as its box shows it.
    virtual QString read() const = 0;
    // Puts a box's text into the field.
    virtual void write(const QString& text) = 0;
};

using FieldSourcePtr = std::shared_ptr<FieldSource>;

// `width` characters at `offset` (0-based) of a fixed-width record, which must outlive the source. Read
// without the blanks that pad it, so a box shows only what was typed; written padded (or cut) to the field's
// width.
FieldSourcePtr recordField(files::Record& record, int offset, int width);

// Field `field` (by number, as the generated field names give it) of the current row of a recordset, asked
// for each time it is read or written, so a window may be built before its table is open. Its width is the
// field's defined size. A Null reads as empty text. Writing puts a row that is not being edited or added into
// edit first; the window's write step updates it.
FieldSourcePtr recordsetField(std::function<std::shared_ptr<dao::Recordset>()> recordset, int field);

} // namespace forms
