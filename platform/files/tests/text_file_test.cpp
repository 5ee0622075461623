/*
 * Checks the text file functions at two levels: encodeLines and decodeLines on bytes in memory,
 * then writeLines and readLines on files in a temporary program folder. The in-memory tests fix
 * the line-end rules in both modes. The file tests cover code pages, appending, lookup without
 * regard to case, and the errors raised for missing paths.
 */
#include "platform/files/text_file.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

using files::CodePage;

TEST(TextFile, LinesEndInCarriageReturnAndLineFeed) {
    EXPECT_EQ(files::encodeLines({QStringLiteral("0312Muñoz"), "", QStringLiteral("Nº 1")}, CodePage::Cp850),
              QByteArray("0312Mu\xA4oz\r\n\r\nN\xA7 1\r\n"));
    EXPECT_EQ(files::encodeLines({}, CodePage::Cp1252), QByteArray());
}

TEST(TextFile, LinesAreSplitAtAnyLineEnd) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A CR LF pair counts as one end, so "a\r\n\r\nb\r\n" holds a single blank line. A lone Ctrl+Z
    // gives no lines, whereas a lone CR LF gives one empty line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\x1A", {"a"}},
        {"\x1A", {}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::decodeLines(c.bytes, CodePage::Cp1252), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(files::decodeLines("Pe\xA5"
                                 "a\r\n",
                                 CodePage::Cp437),
              QStringList{QStringLiteral("PeÑa")});
}

TEST(TextFile, LinesThatMayHoldAnyByteEndOnlyAtTheCarriageReturnAndLineFeedPair) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // In this mode a CR at the very end is text, since no LF follows it, and Ctrl+Z after the last
    // pair becomes a line of its own.
    const Case cases[] = {
        {"a\rb\nc\r\nd", {"a\rb\nc", "d"}},
        {"a\n\r\nb\r", {"a\n", "b\r"}},
        {"a\r\n\x1A", {"a", "\x1A"}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::decodeLines(c.bytes, CodePage::Cp1252, files::LineEnds::CrLf), c.lines)
            << testing::PrintToString(c.bytes);
}

TEST(TextFile, FilesAreWrittenAppendedAndReadInTheirCodePage) {
    testkit::TempProgramFolder folder;
    const QString path = folder.dataFolder() + "SALIDA.TXT";
    files::writeLines(path, {QStringLiteral("ñ")}, CodePage::Cp437);
    files::writeLines(path, {QStringLiteral("é")}, CodePage::Cp437, files::WriteMode::Append);
    EXPECT_EQ(folder.readFile("DATOS/SALIDA.TXT"), QByteArray("\xA4\r\n\x82\r\n"));
    EXPECT_EQ(files::readLines(folder.dataFolder() + "salida.txt", CodePage::Cp437),
              (QStringList{QStringLiteral("ñ"), QStringLiteral("é")}));

    // The default mode replaces the contents, and the other spelling must reach the existing
    // SALIDA.TXT instead of making a second file.
    files::writeLines(folder.dataFolder() + "Salida.Txt", {"x"}, CodePage::Cp437);
    EXPECT_EQ(folder.readFile("DATOS/SALIDA.TXT"), QByteArray("x\r\n"));
}

TEST(TextFile, MissingFilesRaiseFileOrPathNotFound) {
    testkit::TempProgramFolder folder;
    // DATOS exists, so only the file is missing: 53. Without the folder NADA the error is 76, also
    // when writing, which does not create folders.
    EXPECT_RAISES(files::readLines(folder.dataFolder() + "NADA.TXT", CodePage::Cp1252), 53);
    EXPECT_RAISES(files::readLines(folder.programFolder() + "NADA/X.TXT", CodePage::Cp1252), 76);
    EXPECT_RAISES(files::writeLines(folder.programFolder() + "NADA/X.TXT", {"x"}, CodePage::Cp1252), 76);
}

} // namespace
