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
// The lines of a text: CR LF, CR or LF ends a line, text after the last line end is a last line, and a DOS
// end-of-file mark (Ctrl+Z) at the very end is dropped.
QStringList decodeLines(QByteArrayView bytes, CodePage page);

enum class WriteMode { Replace, Append };

// Writes the lines to the file (looked up without regard to case), creating it when missing.
void writeLines(const QString& path, const QStringList& lines, CodePage page,
                WriteMode mode = WriteMode::Replace);
// The lines of the file (looked up without regard to case); a missing file raises 53.
QStringList readLines(const QString& path, CodePage page);

} // namespace files
