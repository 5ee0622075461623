/*
 * Checks `encode`, `decode` and `fixedField` byte by byte on three code pages: known characters
 * against a table, all byte values there and back, characters a page lacks, and fields of a fixed
 * width.
 */
#include "platform/files/code_page.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using files::CodePage;

// A `char16_t` holds one UTF-16 unit, so characters that need a surrogate pair cannot be rows here
// and have their own test.
struct Character {
    char16_t unicode;
    char cp1252;
    char cp850;
    char cp437;
};

// '?' where the page has no such character.
const Character characters[] = {
    {u'ñ', '\xF1', '\xA4', '\xA4'}, {u'Ñ', '\xD1', '\xA5', '\xA5'}, {u'º', '\xBA', '\xA7', '\xA7'},
    {u'ª', '\xAA', '\xA6', '\xA6'}, {u'é', '\xE9', '\x82', '\x82'}, {u'Ç', '\xC7', '\x80', '\x80'},
    {u'Á', '\xC1', '\xB5', '?'},    {u'€', '\x80', '?', '?'},       {u'A', 'A', 'A', 'A'},
};

TEST(CodePage, SpanishCharactersHaveTheirBytesInEachPage) {
    for (const Character& c : characters) {
        const QString text(QChar(c.unicode));
        const std::pair<CodePage, char> pages[] = {
            {CodePage::Cp1252, c.cp1252}, {CodePage::Cp850, c.cp850}, {CodePage::Cp437, c.cp437}};
        for (const auto& [page, byte] : pages) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(c.unicode) << " page " << int(page));
            EXPECT_EQ(files::encode(text, page), QByteArray(1, byte));
            // The substitute works one way only: 'Á' gives '?' in Cp437, and '?' does not decode
            // to 'Á', so only real bytes are read back.
            if (byte != '?') {
                EXPECT_EQ(files::decode(QByteArray(1, byte), page), text);
            }
        }
    }
}

TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    // The counter is an `int` because an 8-bit one would never reach 256 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    for (CodePage page : {CodePage::Cp1252, CodePage::Cp850, CodePage::Cp437}) {
        const QString text = files::decode(all, page);
        // One UTF-16 unit per byte, even for bytes Cp1252 leaves unassigned; two bytes sharing a
        // character could not both be encoded back.
        EXPECT_EQ(text.size(), 256);
        EXPECT_EQ(files::encode(text, page), all) << int(page);
    }
}

// U+1F600 takes two units in a QString but must give a single '?': four units in, three bytes out.
TEST(CodePage, CharacterOutsideThePageBecomesOneQuestionMark) {
    EXPECT_EQ(files::encode(QStringLiteral("a\U0001F600b"), CodePage::Cp1252), QByteArray("a?b"));
    EXPECT_EQ(files::encode(QStringLiteral("1€"), CodePage::Cp850), QByteArray("1?"));
}

TEST(CodePage, AFixedFieldTakesItsWidthInBytesWhateverTheText) {
    const struct {
        QString texto;
        int ancho;
        CodePage pagina;
        files::Align alineado;
        QChar relleno;
        QByteArray bytes;
    } casos[] = {
        {QStringLiteral("MU\u00D1OZ"), 8, CodePage::Cp1252, files::Align::Left, u' ', "MU\xD1OZ   "},
        {QStringLiteral("a\U0001F600b"), 4, CodePage::Cp1252, files::Align::Left, u' ', "a?b "},
        {QStringLiteral("a\U0001F600b"), 3, CodePage::Cp1252, files::Align::Right, u' ', "a?b"},
        {QStringLiteral("\U0001F600\U0001F600xyz"), 3, CodePage::Cp1252, files::Align::Left, u' ', "??x"},
        {QStringLiteral("12"), 5, CodePage::Cp1252, files::Align::Right, u'0', "00012"},
        {QStringLiteral("B1234567"), 10, CodePage::Cp1252, files::Align::Right, u' ', "  B1234567"},
        {QStringLiteral("abcdef"), 3, CodePage::Cp1252, files::Align::Right, u' ', "abc"},
        {QStringLiteral("1\u20AC\u00D1"), 4, CodePage::Cp850, files::Align::Left, u' ', "1?\xA5 "},
    };
    // Text too long loses its end under either alignment: "abcdef" in 3, aligned right, gives
    // "abc".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " in " + std::to_string(c.ancho));
        const QString campo = files::fixedField(c.texto, c.ancho, c.pagina, c.alineado, c.relleno);
        // The size counts UTF-16 units, so a surrogate pair must already be one '?' in the field:
        // "a\U0001F600b" has four units yet fills a width of 3 uncut.
        EXPECT_EQ(campo.size(), c.ancho);
        EXPECT_EQ(files::encode(campo, c.pagina), c.bytes);
    }
}

} // namespace
