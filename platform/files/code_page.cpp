/*
 * Converts text to and from single-byte code pages through lookup tables that iconv fills, one per
 * page. Decoding indexes an array by byte and encoding looks the character up in a hash.
 * Fixed-width fields run both, so what is cut and padded is already what the page can hold.
 */
#include "code_page.h"

#include "platform/runtime/error.h"

#include <QHash>
#include <array>
#include <iconv.h>

namespace files {
namespace {

constexpr char replacement = '?';

struct CodeTable {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;
};

const char* iconvName(CodePage page) {
    switch (page) {
    case CodePage::Cp1252:
        return "CP1252";
    case CodePage::Cp850:
        return "CP850";
    case CodePage::Cp437:
        return "CP437";
    }
    rt::raise(5);
}

// The tables are built once per page, byte by byte, through the C library's converter.
CodeTable buildTable(CodePage page) {
    iconv_t cd = iconv_open("UTF-16LE", iconvName(page));
    if (cd == reinterpret_cast<iconv_t>(-1)) rt::raise(51);
    CodeTable table;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        // Puts the converter back in its initial state, so that a byte that failed cannot affect
        // the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Only a result of exactly one UTF-16 unit counts; otherwise the byte's own value is the
        // character. In Cp1252, 0x80 gives the bytes AC 20, joined low byte first as U+20AC, while
        // the undefined 0x81 becomes U+0081.
        const bool converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                               sizeof out - outLeft == 2;
        const char16_t unit =
            converted ? static_cast<char16_t>(out[0] | (out[1] << 8)) : static_cast<char16_t>(byte);
        table.toUnicode[byte] = unit;
        // Should two bytes decode to one character, the lower byte is the one that encodes it.
        if (!table.fromUnicode.contains(unit)) table.fromUnicode.insert(unit, static_cast<char>(byte));
    }
    iconv_close(cd);
    return table;
}

// Each page's table is built on its first use: a program's start reads one page only, and each page loads
// a converter module of the C library.
const CodeTable& table(CodePage page) {
    switch (page) {
    case CodePage::Cp1252: {
        static const CodeTable cp1252 = buildTable(page);
        return cp1252;
    }
    case CodePage::Cp850: {
        static const CodeTable cp850 = buildTable(page);
        return cp850;
    }
    case CodePage::Cp437: {
        static const CodeTable cp437 = buildTable(page);
        return cp437;
    }
    }
    rt::raise(5);
}

} // namespace

QString decode(QByteArrayView bytes, CodePage page) {
    const CodeTable& codes = table(page);
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(codes.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray encode(QStringView text, CodePage page) {
    const CodeTable& codes = table(page);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair gives one "?" and not two; a lone surrogate falls through to the lookup
        // and gets its own.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append(replacement);
            ++i;
            continue;
        }
        bytes.append(codes.fromUnicode.value(c.unicode(), replacement));
    }
    return bytes;
}

QString fixedField(QStringView text, int width, CodePage page, Align align, QChar fill) {
    // With width 4 and fill '0', "12" aligned right gives "0012", and "12345" is cut to "1234"
    // under either alignment.
    const QString field = decode(encode(text, page).left(width), page);
    return align == Align::Left ? field.leftJustified(width, fill) : field.rightJustified(width, fill);
}

} // namespace files
