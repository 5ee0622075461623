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

enum class Align { Left, Right };

// A fixed-width field of `width` bytes in `page`: the text as the page writes it, a character to a byte (one
// the page cannot hold, such as a character outside the Basic Multilingual Plane, is "?"), cut to its first
// `width` and filled up with `fill` on the right (Align::Left) or on the left (Align::Right). Every
// fixed-width field of the files the system writes is shaped here, so each takes its width whatever the text.
QString fixedField(QStringView text, int width, CodePage page, Align align = Align::Left, QChar fill = u' ');

} // namespace files
