#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace files {

// The single-byte code pages of the files the system exchanges: Windows ANSI for its own record files,
// the DOS pages for files read from or written for DOS programs.
enum class CodePage { Cp1252, Cp850, Cp437 };

// Every byte decodes to one character; bytes a page leaves undefined decode to the control character of the
// same value, so any byte string survives a decode and encode unchanged.
QString decode(QByteArrayView bytes, CodePage page);

// One byte per character; a character the page cannot hold becomes "?", as the original's conversion did.
QByteArray encode(QStringView text, CodePage page);

} // namespace files
