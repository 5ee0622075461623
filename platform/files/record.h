#pragma once

#include "code_page.h"

#include <QByteArray>
#include <QString>

namespace files {

// One record of a fixed-record file: bytes of a fixed length holding single-byte text fields at fixed
// offsets. Fields are read and written through the record's code page; bytes no field touches (reserved
// areas) stay exactly as they were read, so a record read, changed and written back keeps them.
class Record {
public:
    // A blank record: `length` spaces.
    explicit Record(int length, CodePage page = CodePage::Cp1252);
    // A record holding `bytes`; a shorter byte string is completed with spaces, a longer one is cut.
    Record(const QByteArray& bytes, int length, CodePage page = CodePage::Cp1252);

    int length() const { return static_cast<int>(bytes_.size()); }
    CodePage codePage() const { return page_; }
    const QByteArray& bytes() const { return bytes_; }

    // The text of the `width` bytes at `offset` (0-based), trailing blanks included. A field outside the
    // record raises 9.
    QString field(int offset, int width) const;
    // Puts `text` into the field as fixedField shapes it: cut to `width` bytes or padded with spaces.
    void setField(int offset, int width, const QString& text);

private:
    void checkRange(int offset, int width) const;

    QByteArray bytes_;
    CodePage page_;
};

} // namespace files
