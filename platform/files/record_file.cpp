/*
 * Turns record numbers into byte offsets and works on the file through a fresh opening for each
 * call, so no descriptor or cached size lives between calls. Reads take bytes straight from the
 * file found by findPath. Writes go through putBytes, which builds a whole changed copy inside
 * replaceUnderLock rather than altering the file in place.
 */
#include "record_file.h"

#include "locked_replace.h"
#include "path_lookup.h"
#include "posix_file.h"

#include "platform/runtime/error.h"

#include <algorithm>

namespace files {
namespace {

constexpr int maxRecordLength = 32767;
// Record numbers are the original's 32-bit Long.
constexpr qint64 maxRecordNumber = 2147483647;

constexpr qint64 copyChunk = 64 * 1024;

// Bytes [from, to) of `source` appended to `target`, as far as the source holds them.
void copyRange(const PosixFile& source, PosixFile& target, qint64 from, qint64 to) {
    // A range with `from` at or past `to` copies nothing; putBytes relies on this when its bytes
    // reach beyond the old end.
    for (qint64 at = from; at < to; at += copyChunk)
        target.append(source.readAt(at, std::min(copyChunk, to - at)));
}

void appendBlanks(PosixFile& target, qint64 count) {
    const QByteArray blanks(std::min(copyChunk, count), ' ');
    for (qint64 left = count; left > 0; left -= blanks.size())
        target.append(blanks.first(std::min<qint64>(blanks.size(), left)));
}

} // namespace

RecordFile::RecordFile(const QString& path, int recordLength, CodePage page)
    : path_(path), recordLength_(recordLength), page_(page) {
    if (recordLength < 1 || recordLength > maxRecordLength) rt::raise(5);
}

// Record 3 of length 128 starts at byte 256. The product is taken in 64 bits, as the highest
// record number times the length exceeds 32.
qint64 RecordFile::offsetOf(qint64 number) const {
    if (number < 1 || number > maxRecordNumber) rt::raise(63);
    return (number - 1) * recordLength_;
}

qint64 RecordFile::recordCount() const {
    const std::optional<PosixFile> file = PosixFile::openIfPresent(findPath(path_));
    if (!file) return 0;
    // Rounds up, so 300 bytes with records of 128 count as 3.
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

std::vector<Record> RecordFile::readLeading(int characters) const {
    if (characters < 1 || characters > recordLength_) rt::raise(5);
    std::vector<Record> records;
    const std::optional<PosixFile> file = PosixFile::openIfPresent(findPath(path_));
    if (!file) return records;
    const QByteArray bytes = file->readAt(0, file->size());
    // With 300 bytes and records of 128, the third starts at 256: 40 characters end at 296 and are
    // taken, 50 would end at 306 and are not.
    for (qint64 offset = 0; offset + characters <= bytes.size(); offset += recordLength_)
        records.emplace_back(bytes.mid(offset, characters), characters, page_);
    return records;
}

void RecordFile::write(qint64 number, const Record& record) {
    const qint64 offset = offsetOf(number);
    if (record.length() > recordLength_) rt::raise(59);
    putBytes(path_, offset, record.bytes());
}

void putBytes(const QString& filePath, qint64 offset, const QByteArray& bytes) {
    replaceUnderLock(findPath(filePath), [&](const PosixFile* current, PosixFile& copy) {
        const qint64 size = current ? current->size() : 0;
        // With 300 old bytes, a write of 128 at 384 copies all 300, adds 84 blanks, then the new
        // bytes. At 128 it copies 0 to 128, adds the new bytes, then copies 256 to 300.
        if (current) copyRange(*current, copy, 0, std::min(size, offset));
        if (size < offset) appendBlanks(copy, offset - size);
        copy.append(bytes);
        if (current) copyRange(*current, copy, offset + bytes.size(), size);
    });
}

} // namespace files
