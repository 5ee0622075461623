/*
 * Checks how numbers are read from text, rounded and written back. Two readers are set against
 * each other: Val takes the longest numeric start of a text with a decimal point, while
 * textToNumber needs the whole text to be a number in Spanish notation. Str and CStr differ in the
 * same way when writing. One test repeats some of these calls under a C locale with a decimal
 * comma, since none of the results may depend on it.
 */
#include "platform/runtime/numbers.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace rt;

namespace {

// Reading stops at the first character that fits no number, and blanks between digits are skipped,
// so " 1 2 3" is 123. Hexadecimal texts of up to four digits are signed 16-bit values: &HFFFF is
// -1, while &H10000 is 65536 and &HFFFFFFFF is -1 again in 32 bits.
TEST(Numbers, Val) {
    struct Case {
        const char* in;
        double expected;
    };
    const Case cases[] = {
        {"12,50", 12},  {" 1 2 3", 123},    {"&HFF", 255},      {"&hff", 255},  {"&O17", 15},
        {"&HFFFF", -1}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"12.5", 12.5}, {"1.2.3", 1.2},
        {"-3,5", -3},   {"+4", 4},          {"- 4", -4},        {"--4", 0},     {"", 0},
        {"abc", 0},     {"7abc", 7},        {"1E3", 1000},      {"1d2", 100},   {"1E", 1},
        {"2E-1x", 0.2}, {".5", 0.5},        {"\t\n9", 9},       {"00002", 2},   {"1.234,56", 1.234},
        {"12,5,3", 12}, {"&H", 0},          {"&Hxyz", 0},       {"1 e 2", 100},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.expected) << c.in;
    EXPECT_EQ(testkit::raisedError([] { Val("1E400"); }), 6);
}

// A text that is not wholly a number gives nullopt, even where Val would return its numeric start,
// as with "1,2,3" or "1E".
TEST(Numbers, TextToNumber) {
    EXPECT_EQ(textToNumber("12,50"), 12.5);
    EXPECT_EQ(textToNumber("1.234.567,5"), 1234567.5);
    EXPECT_EQ(textToNumber(" -1 "), -1);
    EXPECT_EQ(textToNumber("1,5 €"), 1.5);
    EXPECT_EQ(textToNumber(""), std::nullopt);
    EXPECT_EQ(textToNumber("-"), std::nullopt);
    EXPECT_EQ(textToNumber("1,2,3"), std::nullopt);
    EXPECT_EQ(textToNumber("1E"), std::nullopt);
    EXPECT_EQ(textToNumber("abc"), std::nullopt);
}

TEST(Numbers, Rounding) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(0.125, 2), 0.12); // an exact half goes to the even digit
    EXPECT_EQ(Round(0.135, 2), 0.14);
    EXPECT_EQ(Round(2.345, 2), 2.35); // 2.345 times 100 is a little above 234.5 in binary
    EXPECT_EQ(Round(0.285, 2), 0.28); // and 0.285 times 100 a little below 28.5
    EXPECT_EQ(Round(-1.5), -2);
    EXPECT_EQ(Round(1234.5678, 3), 1234.568);
    // A negative number of decimals raises error 5.
    EXPECT_EQ(testkit::raisedError([] { Round(1, -1); }), 5);
}

// Int goes down to the next whole number and Fix drops the decimals, so they differ only below
// zero: Int(-2.3) is -3 and Fix(-2.7) is -2.
TEST(Numbers, IntFixAbsSgn) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.3), -3);
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Fix(2.7), 2);
    EXPECT_EQ(Abs(-3.5), 3.5);
    EXPECT_EQ(Sgn(-0.1), -1);
    EXPECT_EQ(Sgn(0), 0);
    EXPECT_EQ(Sgn(7), 1);
}

// Str keeps a blank where the minus sign would stand and writes a point; CStr has no such blank,
// writes a comma and drops the sign of a negative zero.
TEST(Numbers, StrAndCStr) {
    EXPECT_EQ(Str(1.5), " 1.5");
    EXPECT_EQ(Str(-1.5), "-1.5");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(1e20), " 1E+20");
    EXPECT_EQ(CStr(1.5), "1,5");
    EXPECT_EQ(CStr(-0.0), "0");
    EXPECT_EQ(CStr(100), "100");
}

// Qt takes the process's locale from the environment, and a Spanish one writes numbers with a comma: the
// runtime's own notation must not follow it.
TEST(Numbers, TheirNotationWhateverTheLocale) {
    // The locale is shared by the whole process, so the destructor puts it back on every way out,
    // the skip included. The name is copied into a string because a later setlocale may overwrite
    // the buffer it points to.
    struct Locale {
        std::string before = std::setlocale(LC_NUMERIC, nullptr);
        ~Locale() { std::setlocale(LC_NUMERIC, before.c_str()); }
    } locale;
    bool comma = false;
    // Once one name is accepted, the test of comma keeps setlocale from being called again, so the
    // first installed locale stays in force.
    for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (!comma && std::setlocale(LC_NUMERIC, name)) comma = true;
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_DOUBLE_EQ(Val("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(decimalValue("-1.25e2"), -125);
    EXPECT_EQ(Str(1.5), " 1.5");
    EXPECT_EQ(CStr(1.5), "1,5");
}

} // namespace

namespace {

TEST(Numbers, HexOct) {
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Oct(8), "10");
    // 16744576 is FF8080, six digits, so Val reads it back without the 16-bit sign rule.
    EXPECT_EQ(Val("&H" + Hex(16744576)), 16744576);
}

} // namespace
