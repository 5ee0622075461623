#include "record_file.h"

#include "path_lookup.h"
#include "posix_file.h"

#include "platform/runtime/error.h"

#include <algorithm>

namespace files {
namespace {

constexpr int maxRecordLength = 32767;
// Record numbers are the original's 32-bit Long.
constexpr qint64 maxRecordNumber = 2147483647;
constexpr qint64 fillChunk = 64 * 1024;

void fillWithBlanks(PosixFile& file, qint64 from, qint64 to) {
    const QByteArray blanks(std::min(fillChunk, to - from), ' ');
    for (qint64 at = from; at < to; at += blanks.size())
        file.writeAt(at, blanks.first(std::min<qint64>(blanks.size(), to - at)));
}

} // namespace

RecordFile::RecordFile(const QString& path, int recordLength, CodePage page)
    : path_(path), recordLength_(recordLength), page_(page) {
    if (recordLength < 1 || recordLength > maxRecordLength) rt::raise(5);
}

qint64 RecordFile::offsetOf(qint64 number) const {
    if (number < 1 || number > maxRecordNumber) rt::raise(63);
    return (number - 1) * recordLength_;
}

qint64 RecordFile::recordCount() const {
    const std::optional<PosixFile> file = PosixFile::openIfPresent(findPath(path_));
    if (!file) return 0;
    return (file->size() + recordLength_ - 1) / recordLength_;
}

Record RecordFile::read(qint64 number) const {
    const qint64 offset = offsetOf(number);
    std::optional<PosixFile> file = PosixFile::openIfPresent(findPath(path_));
    if (!file) return Record(recordLength_, page_);
    const Record record(file->readAt(offset, recordLength_), recordLength_, page_);
    file->close();
    return record;
}

void RecordFile::write(qint64 number, const Record& record) {
    const qint64 offset = offsetOf(number);
    if (record.length() > recordLength_) rt::raise(59);
    PosixFile file(findPath(path_), PosixFile::Mode::Update);
    const qint64 size = file.size();
    if (size < offset) fillWithBlanks(file, size, offset);
    file.writeAt(offset, record.bytes());
    file.close();
}

} // namespace files
