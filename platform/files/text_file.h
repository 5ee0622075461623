#pragma once

#include "code_page.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace files {

// Sequential text files in a single-byte code page, as the exchange files (bank transfers, tax and
// social-security files, DOS exports) are written and read.

// Each line followed by CR LF.
QByteArray encodeLines(const QStringList& lines, CodePage page);

// How lines end in a file. Any: CR LF, CR or LF ends a line, and a DOS end-of-file mark (Ctrl+Z) at the very
// end is dropped. CrLf: only the pair CR LF ends a line and every other byte is text, for files whose lines
// may hold any byte (scrambled lines).
enum class LineEnds { Any, CrLf };

// The lines of a text; text after the last line end is a last line.
QStringList decodeLines(QByteArrayView bytes, CodePage page, LineEnds ends = LineEnds::Any);

enum class WriteMode { Replace, Append };

// Writes the lines to the file (looked up without regard to case), creating it when missing.
void writeLines(const QString& path, const QStringList& lines, CodePage page,
                WriteMode mode = WriteMode::Replace);
// The lines of the file (looked up without regard to case); a missing file raises 53.
QStringList readLines(const QString& path, CodePage page, LineEnds ends = LineEnds::Any);

} // namespace files
