/*
 * Keeps a fixed-length byte buffer whose text fields are decoded and encoded in place, each access
 * going through the same range check.
 */
#include "record.h"

#include "platform/runtime/error.h"

namespace files {
namespace {

int checkedLength(int length) {
    if (length < 0) rt::raise(5);
    return length;
}

} // namespace

Record::Record(int length, CodePage page) : Record(QByteArray(), length, page) {}

Record::Record(const QByteArray& bytes, int length, CodePage page)
    : bytes_(bytes.left(checkedLength(length))), page_(page) {
    if (bytes_.size() < length) bytes_.append(length - bytes_.size(), ' ');
}

// Subtracting the width avoids the overflow that adding it to a large offset could cause. In a
// record of 10 bytes, a field of 4 fits at offset 6; offset 7 raises 9.
void Record::checkRange(int offset, int width) const {
    if (offset < 0 || width < 0 || offset > length() - width) rt::raise(9);
}

QString Record::field(int offset, int width) const {
    checkRange(offset, width);
    return decode(QByteArrayView(bytes_).sliced(offset, width), page_);
}

void Record::setField(int offset, int width, const QString& text) {
    checkRange(offset, width);
    bytes_.replace(offset, width, encode(fixedField(text, width, page_), page_));
}

} // namespace files
