/*
 * Turns lists of lines into code page bytes and back, and moves those bytes to and from files.
 * Writing and reading resolve the path with findPath first, then handle the whole content in one
 * piece.
 */
#include "text_file.h"

#include "path_lookup.h"
#include "posix_file.h"

namespace files {
namespace {

constexpr char endOfFileMark = 0x1A;

} // namespace

QByteArray encodeLines(const QStringList& lines, CodePage page) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += encode(line, page) + "\r\n";
    return bytes;
}

QStringList decodeLines(QByteArrayView bytes, CodePage page, LineEnds ends) {
    // Dropped before the split, or "a\r\n" plus the mark would yield a second line.
    if (ends == LineEnds::Any && bytes.endsWith(endOfFileMark)) bytes.chop(1);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool pair = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (ends == LineEnds::CrLf ? !pair : bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines << decode(bytes.sliced(start, i - start), page);
        // Skips the LF of the pair, which in Any mode would otherwise end an extra empty line.
        if (pair) ++i;
        start = i + 1;
    }
    // Text that finishes with a line end leaves start at the size, so no empty last line is added.
    if (start < bytes.size()) lines << decode(bytes.sliced(start), page);
    return lines;
}

void writeLines(const QString& path, const QStringList& lines, CodePage page, WriteMode mode) {
    PosixFile file(findPath(path),
                   mode == WriteMode::Append ? PosixFile::Mode::Append : PosixFile::Mode::Replace);
    file.append(encodeLines(lines, page));
    file.close();
}

QStringList readLines(const QString& path, CodePage page, LineEnds ends) {
    PosixFile file(findPath(path), PosixFile::Mode::Read);
    const QByteArray bytes = file.readAt(0, file.size());
    file.close();
    return decodeLines(bytes, page, ends);
}

} // namespace files
