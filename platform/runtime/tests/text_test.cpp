/*
 * Checks the text functions, whose positions count from one and whose bad arguments raise error 5,
 * and the fixed-width text type. Searching, replacing, comparing and pattern matching are tried in
 * binary and in text mode, where case no longer counts. Expected values include letters outside
 * ASCII, because "ñ", accents and code page 1252 each follow rules of their own.
 */
#include "platform/runtime/fixed_text.h"
#include "platform/runtime/text.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// A start past the end or a length beyond what remains is no error and gives what there is; only a
// start below one or a negative length raises.
TEST(Text, CutsCountFromOne) {
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 5), "ef");
    EXPECT_EQ(Mid("abc", 4, 2), "");
    EXPECT_EQ(Mid("abc", 2, 10), "bc");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Left("abc", 0), "");
    EXPECT_EQ(Right("abcdef", 2), "ef");
    EXPECT_EQ(testkit::raisedError([] { Mid("abc", 0); }), 5);
    EXPECT_EQ(testkit::raisedError([] { Mid("abc", 1, -1); }), 5);
    EXPECT_EQ(testkit::raisedError([] { Left("abc", -1); }), 5);
    EXPECT_EQ(testkit::raisedError([] { Right("abc", -1); }), 5);
}

// Tabs and null characters stay, so trimming leaves a FixedText that was never assigned at its
// full length.
TEST(Text, TrimsBlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim(QString(3, QChar(0))), QString(3, QChar(0)));
}

TEST(Text, Search) {
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr("abc", "x"), 0);
    EXPECT_EQ(InStr("abc", ""), 1);
    // The default start of 1 already lies past the end of an empty text, and that is decided
    // before the empty search text is looked at.
    EXPECT_EQ(InStr("", ""), 0);
    EXPECT_EQ(InStr(7, "abc", "a"), 0);
    EXPECT_EQ(InStr("ABC", "b"), 0);
    EXPECT_EQ(InStr("ABC", "b", CompareMethod::Text), 2);
    EXPECT_EQ(testkit::raisedError([] { InStr(0, "abc", "a"); }), 5);
    EXPECT_EQ(InStrRev("abcabc", "b"), 5);
    EXPECT_EQ(InStrRev("abcabc", "b", 4), 2);
    // The start is the last position a match may cover. The second "abc" takes positions 4 to 6
    // and reaches beyond 5, so the first one is found.
    EXPECT_EQ(InStrRev("abcabc", "abc", 5), 1);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
    EXPECT_EQ(InStrRev("C:\\DATOS\\A.MDB", "\\"), 9);
}

TEST(Text, ReplaceDropsTheTextBeforeStart) {
    EXPECT_EQ(Replace("a,b,c", ",", "."), "a.b.c");
    EXPECT_EQ(Replace("a,b,c", ",", ".", 1, 1), "a.b,c");
    // Positions before 3 are cut from the result, leaving "b,c" to work on.
    EXPECT_EQ(Replace("a,b,c", ",", ".", 3), "b.c");
    EXPECT_EQ(Replace("aXa", "x", "-", 1, -1, CompareMethod::Text), "a-a");
    // Inserted text is not searched again; otherwise this call would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, CaseSpaceString) {
    EXPECT_EQ(UCase("añoé"), "AÑOÉ");
    EXPECT_EQ(LCase("AÑO"), "año");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(3, 65), "AAA");
    // Only the first character of the text is repeated.
    EXPECT_EQ(String(2, "xyz"), "xx");
    EXPECT_EQ(String(1, 128), "€");
    EXPECT_EQ(Len("año"), 3);
    EXPECT_EQ(testkit::raisedError([] { Space(-1); }), 5);
    EXPECT_EQ(testkit::raisedError([] { String(1, ""); }), 5);
}

TEST(Text, AscAndChrUseCodePage1252) {
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc("ñ"), 241);
    EXPECT_EQ(Asc("€"), 128);
    // A character that code page 1252 lacks becomes "?", code 63.
    EXPECT_EQ(Asc("Ω"), 63);
    EXPECT_EQ(Chr(241), "ñ");
    EXPECT_EQ(Chr(128), "€");
    EXPECT_EQ(Chr(0), QString(QChar(0)));
    EXPECT_EQ(AscW("€"), 0x20AC);
    EXPECT_EQ(ChrW(0x20AC), "€");
    EXPECT_EQ(testkit::raisedError([] { Asc(""); }), 5);
    EXPECT_EQ(testkit::raisedError([] { Chr(256); }), 5);
}

// Binary mode goes by character code, while text mode goes by letter first: "ñ" falls between "n"
// and "o", and an accent decides only between texts that are otherwise equal.
TEST(Text, StrComp) {
    EXPECT_EQ(StrComp("a", "b"), -1);
    EXPECT_EQ(StrComp("B", "a"), -1); // binary: upper case first
    EXPECT_EQ(StrComp("B", "a", CompareMethod::Text), 1);
    EXPECT_EQ(StrComp("ABC", "abc", CompareMethod::Text), 0);
    EXPECT_EQ(StrComp("ñ", "o", CompareMethod::Text), -1);
    EXPECT_EQ(StrComp("ñ", "n", CompareMethod::Text), 1);
    EXPECT_EQ(StrComp("á", "b", CompareMethod::Text), -1);
    EXPECT_EQ(StrComp("a", "á", CompareMethod::Text), -1);
    EXPECT_EQ(StrComp("", "a"), -1);
}

// "*" takes any run, even an empty one, "?" takes one character and "#" one digit. Inside brackets
// "*" is a plain character, so "a[*]b" matches "a*b".
TEST(Text, Like) {
    struct Case {
        const char* s;
        const char* pattern;
        bool expected;
    };
    const Case cases[] = {
        {"abc", "a*", true},    {"abc", "*c", true},      {"abc", "a?c", true}, {"abc", "a?", false},
        {"a1c", "a#c", true},   {"abc", "a#c", false},    {"b", "[a-c]", true}, {"d", "[a-c]", false},
        {"d", "[!a-c]", true},  {"", "*", true},          {"", "?", false},     {"ABC", "abc", false},
        {"a*b", "a[*]b", true}, {"12/03", "##/##", true}, {"x", "[xyz]", true}, {"aXb", "a*b*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Like(QString::fromUtf8(c.s), QString::fromUtf8(c.pattern)), c.expected)
            << c.s << " " << c.pattern;
    EXPECT_TRUE(Like("ABC", "abc", CompareMethod::Text));
    // A list without its closing bracket raises error 93, not a plain false.
    EXPECT_EQ(testkit::raisedError([] { Like("a", "[a"); }), 93);
}

// Both keep the left part of a text that is too long; they differ only in the side they pad.
TEST(Text, LSetRSet) {
    EXPECT_EQ(LSet("ab", 4), "ab  ");
    EXPECT_EQ(RSet("ab", 4), "  ab");
    EXPECT_EQ(LSet("abcdef", 4), "abcd");
    EXPECT_EQ(RSet("abcdef", 4), "abcd");
}

// Null characters fill the text only until the first assignment; after that, even an empty text is
// padded with blanks. Leading blanks are content and stay.
TEST(FixedText, StartsZeroFilledThenPadsOrCuts) {
    FixedText code(5);
    EXPECT_EQ(code.text(), QString(5, QChar(0)));
    code = "12";
    EXPECT_EQ(code.text(), "12   ");
    code = "1234567";
    EXPECT_EQ(code.text(), "12345");
    code = "";
    EXPECT_EQ(code.text(), "     ");
    code = " a ";
    EXPECT_EQ(code.text(), " a   ");
    EXPECT_EQ(FixedText(2, "05").text(), "05");
    EXPECT_EQ(FixedText(0, "x").text(), "");
    const QString& asText = FixedText(3, "x");
    EXPECT_EQ(asText.size(), 3);
}

} // namespace
