#include "platform/files/code_page.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using files::CodePage;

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
            if (byte != '?') {
                EXPECT_EQ(files::decode(QByteArray(1, byte), page), text);
            }
        }
    }
}

TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    for (CodePage page : {CodePage::Cp1252, CodePage::Cp850, CodePage::Cp437}) {
        const QString text = files::decode(all, page);
        EXPECT_EQ(text.size(), 256);
        EXPECT_EQ(files::encode(text, page), all) << int(page);
    }
}

TEST(CodePage, CharacterOutsideThePageBecomesOneQuestionMark) {
    EXPECT_EQ(files::encode(QStringLiteral("a\U0001F600b"), CodePage::Cp1252), QByteArray("a?b"));
    EXPECT_EQ(files::encode(QStringLiteral("1€"), CodePage::Cp850), QByteArray("1?"));
}

} // namespace
