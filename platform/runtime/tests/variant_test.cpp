/*
 * Checks the Variant type: the kind it takes from a C++ value, its conversions to each other kind,
 * and the two families of comparison. Conversions follow Spanish settings, with a decimal comma
 * and the day before the month, and round halves to the even number. Failures are told apart by
 * number: 94 for Null, 13 for a value that cannot be read as the wanted type, and 6 for one out of
 * range. The last test runs the free functions that offer the same conversions.
 */
#include "platform/runtime/dates.h"
#include "platform/runtime/variant.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// The C++ type alone picks the kind, so a plain int is Long and only a 16-bit integer is Integer.
TEST(Variant, Types) {
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant(Null).type(), VarType::Null);
    EXPECT_EQ(Variant(true).type(), VarType::Boolean);
    EXPECT_EQ(Variant(std::uint8_t(1)).type(), VarType::Byte);
    EXPECT_EQ(Variant(std::int16_t(1)).type(), VarType::Integer);
    EXPECT_EQ(Variant(1).type(), VarType::Long);
    EXPECT_EQ(Variant(1.5f).type(), VarType::Single);
    EXPECT_EQ(Variant(1.5).type(), VarType::Double);
    EXPECT_EQ(Variant(Currency{15000}).type(), VarType::Currency);
    EXPECT_EQ(Variant(Date{1}).type(), VarType::Date);
    EXPECT_EQ(Variant("x").type(), VarType::String);
    EXPECT_EQ(Variant(ObjectRef{}).type(), VarType::Object);
}

TEST(Variant, WholeConversionsRoundHalfToEven) {
    struct Case {
        Variant in;
        int expected;
    };
    // Currency and Date follow the same rule as doubles: Currency{25000} is 2.5 and goes to 2, and
    // the date serial 2.75 goes to 3. True is -1 and an empty Variant is 0.
    const Case cases[] = {
        {2.5, 2},      {3.5, 4},        {-2.5, -2},     {-3.5, -4},           {2.4999, 2},
        {0.5, 0},      {1.5, 2},        {"2,5", 2},     {" 3,5 ", 4},         {"1.000", 1000},
        {true, -1},    {false, 0},      {Variant(), 0}, {Currency{25000}, 2}, {Currency{35000}, 4},
        {"&HFF", 255}, {Date{2.75}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.in.toInt(), c.expected) << c.in.toString().toStdString();
        EXPECT_EQ(c.in.toLong(), c.expected) << c.in.toString().toStdString();
    }
}

TEST(Variant, ConversionErrors) {
    EXPECT_EQ(testkit::raisedError([] { Variant(Null).toInt(); }), 94);
    EXPECT_EQ(testkit::raisedError([] { Variant(Null).toString(); }), 94);
    EXPECT_EQ(testkit::raisedError([] { Variant(Null).toDouble(); }), 94);
    EXPECT_EQ(testkit::raisedError([] { Variant(Null).toDate(); }), 94);
    EXPECT_EQ(testkit::raisedError([] { Variant(Null).toBool(); }), 94);
    EXPECT_EQ(testkit::raisedError([] { Variant("abc").toLong(); }), 13);
    // An empty text is no number, although an empty Variant converts to 0.
    EXPECT_EQ(testkit::raisedError([] { Variant("").toDouble(); }), 13);
    EXPECT_EQ(testkit::raisedError([] { Variant("12abc").toDouble(); }), 13);
    EXPECT_EQ(testkit::raisedError([] { Variant("29/02/2001").toDate(); }), 13);
    EXPECT_EQ(testkit::raisedError([] { Variant("x").toBool(); }), 13);
    // The range is checked after rounding: 32767.5 goes to the even 32768, one past the 16-bit
    // limit, while 32767.4 goes to 32767 and fits.
    EXPECT_EQ(testkit::raisedError([] { Variant(32767.5).toInt(); }), 6);
    EXPECT_EQ(testkit::raisedError([] { Variant(32767.4).toInt(); }), 0);
    EXPECT_EQ(testkit::raisedError([] { Variant(-32768.5).toInt(); }), 0); // rounds to the even -32768
    // The same step at 32 bits: the half rounds up to 2147483648, one too many.
    EXPECT_EQ(testkit::raisedError([] { Variant(2147483647.5).toLong(); }), 6);
    EXPECT_EQ(testkit::raisedError([] { Variant(256).toByte(); }), 6);
    EXPECT_EQ(testkit::raisedError([] { Variant(-1).toByte(); }), 6);
    EXPECT_EQ(testkit::raisedError([] { Variant(1e300).toSingle(); }), 6);
    EXPECT_EQ(testkit::raisedError([] { Variant(1e300).toCurrency(); }), 6);
    EXPECT_EQ(testkit::raisedError([] { Variant(3e6).toDate(); }), 6);
    EXPECT_EQ(testkit::raisedError([] { Variant(1).toObject(); }), 13);
}

// Dots are dropped wherever they stand, so "12.5" reads as 125. The sign may also come last or be
// written as parentheses, and "D" marks an exponent just as "E" does.
TEST(Variant, TextToNumberInSpanishSettings) {
    EXPECT_DOUBLE_EQ(Variant("12,50").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Variant("1.234,56").toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(Variant("12.5").toDouble(), 125); // "." is the thousands separator
    EXPECT_DOUBLE_EQ(Variant("-7").toDouble(), -7);
    EXPECT_DOUBLE_EQ(Variant("7-").toDouble(), -7);
    EXPECT_DOUBLE_EQ(Variant("(7)").toDouble(), -7);
    EXPECT_DOUBLE_EQ(Variant("1,5E3").toDouble(), 1500);
    EXPECT_DOUBLE_EQ(Variant("1,5D-1").toDouble(), 0.15);
    EXPECT_DOUBLE_EQ(Variant("&H10").toDouble(), 16);
    EXPECT_DOUBLE_EQ(Variant("&O17").toDouble(), 15);
    EXPECT_DOUBLE_EQ(Variant("&HFFFF").toDouble(), -1);
    EXPECT_DOUBLE_EQ(Variant(",5").toDouble(), 0.5);
}

TEST(Variant, ToString) {
    struct Case {
        Variant in;
        const char* expected;
    };
    // Doubles are written with at most 15 significant digits, which turns 0.1 + 0.2 into "0,3";
    // exponents start at 1E+15 and below 0.0001. A date with day 0 shows only its time, and a
    // whole day only its date. In a negative date the fraction still counts forward: -1.25 is the
    // day before 30/12/1899 at a quarter of a day, 6:00.
    const Case cases[] = {
        {Variant(), ""},
        {1.5, "1,5"},
        {-1.5, "-1,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1,5E-07"},
        {1.1f, "1,1"},
        {std::int16_t(-3), "-3"},
        {42, "42"},
        {Currency{12345000}, "1234,5"},
        {Currency{-1}, "-0,0001"},
        {Currency{20000}, "2"},
        {true, "Verdadero"},
        {false, "Falso"},
        {Date{36892}, "01/01/2001"},
        {Date{36892.5}, "01/01/2001 12:00:00"},
        {Date{0.25}, "6:00:00"},
        {Date{0}, "0:00:00"},
        {Date{-1.25}, "29/12/1899 6:00:00"},
        {"abc", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.in.toString(), QString::fromUtf8(c.expected));
}

// Any value other than zero is true, with no rounding first, so "0,5" and a Currency of one
// ten-thousandth are true. The words are read in Spanish and in English.
TEST(Variant, ToBool) {
    EXPECT_TRUE(Variant("Verdadero").toBool());
    EXPECT_TRUE(Variant("true").toBool());
    EXPECT_FALSE(Variant("Falso").toBool());
    EXPECT_TRUE(Variant("0,5").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_FALSE(Variant().toBool());
    EXPECT_TRUE(Variant(-1).toBool());
    EXPECT_TRUE(Variant(Currency{1}).toBool());
}

// The scaled value is the amount times 10000, rounded to even at a half: 0.00005 gives 0.5 and
// goes to 0, while 1.23455 gives 12345.5 and goes to 12346.
TEST(Variant, ToCurrencyRoundsToFourDecimals) {
    EXPECT_EQ(Variant(1.23455).toCurrency().scaled, 12346);
    EXPECT_EQ(Variant(0.00005).toCurrency().scaled, 0);
    EXPECT_EQ(Variant(0.00015).toCurrency().scaled, 1); // 1.4999... in binary
    EXPECT_EQ(Variant(-0.00005).toCurrency().scaled, 0);
    EXPECT_EQ(Variant("1.234,5").toCurrency().scaled, 12345000);
    EXPECT_EQ(Variant(7).toCurrency().scaled, 70000);
}

// The day comes first, so "01/02/2001" is 1 February. Two-digit years turn at 30: 29 is 2029 and
// 30 is 1930.
TEST(Variant, ToDate) {
    EXPECT_EQ(Variant("01/02/2001").toDate(), Date{daySerial(2001, 2, 1)});
    EXPECT_EQ(Variant("1/2/29").toDate(), Date{daySerial(2029, 2, 1)});
    EXPECT_EQ(Variant("1/2/30").toDate(), Date{daySerial(1930, 2, 1)});
    EXPECT_EQ(Variant(36892).toDate(), Date{36892});
    EXPECT_EQ(Variant().toDate(), Date{0});
    EXPECT_EQ(Variant(Date{5}).toDate(), Date{5});
}

// These answers are narrower than the conversions: a Date is not numeric and a number is not a
// date, although toInt and toDate accept them.
TEST(Variant, IsNumericAndIsDate) {
    EXPECT_TRUE(Variant().isNumeric());
    EXPECT_TRUE(Variant("12,5").isNumeric());
    EXPECT_TRUE(Variant(" 1.000 ").isNumeric());
    EXPECT_FALSE(Variant("").isNumeric());
    EXPECT_FALSE(Variant("1a").isNumeric());
    EXPECT_FALSE(Variant(Null).isNumeric());
    EXPECT_FALSE(Variant(Date{1}).isNumeric());
    EXPECT_TRUE(Variant(true).isNumeric());
    EXPECT_TRUE(Variant("31/12/2001").isDate());
    EXPECT_FALSE(Variant("31/11/2001").isDate());
    EXPECT_FALSE(Variant(36892).isDate());
    EXPECT_TRUE(Variant(Date{1}).isDate());
}

TEST(Variant, CompareVariants) {
    struct Case {
        Variant a, b;
        int expected;
    };
    // Two numbers compare by value whatever their kinds, so True equals -1 and Currency{10000}
    // equals 1. Number against text is settled by kind alone, without reading the text. An empty
    // Variant takes the form of the other side.
    const Case cases[] = {
        {1, 2.5, -1},
        {std::int16_t(3), 3.0, 0},
        {true, -1, 0},
        {Date{2}, 1, 1},
        {Currency{10000}, 1, 0},
        {Currency{10000}, Currency{20000}, -1},
        {"10", "9", -1}, // texts compare as texts
        {5, "1", -1},    // a number is below any text
        {"1", 5, 1},
        {Variant(), 0, 0}, // Empty is 0 against a number
        {Variant(), -1, 1},
        {Variant(), "", 0}, // and "" against a text
        {Variant(), "a", -1},
        {Variant(), Variant(), 0},
        {"abc", "ABC", 1}, // binary compare: lower case after upper case
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variant::compare(c.a, c.b), c.expected)
            << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
    EXPECT_EQ(Variant::compare("abc", "ABC", true), 0);
    // Null on either side raises, so it never counts as equal, lower or higher.
    EXPECT_EQ(testkit::raisedError([] { Variant::compare(Null, 1); }), 94);
    EXPECT_EQ(testkit::raisedError([] { Variant::compare(1, Null); }), 94);
}

// Here the typed operand decides how the Variant is read, unlike compare, where a number is below
// any text.
TEST(Variant, CompareWithTypedOperands) {
    EXPECT_EQ(Variant::compareNumber("10", 9), 1); // the text is read as a number
    EXPECT_EQ(Variant::compareNumber("1,5", 1.5), 0);
    EXPECT_EQ(Variant::compareNumber(Variant(), 0), 0);
    EXPECT_EQ(testkit::raisedError([] { Variant::compareNumber("abc", 1); }), 13);
    EXPECT_EQ(testkit::raisedError([] { Variant::compareNumber(Null, 1); }), 94);
    // "10" comes before "9" because the first characters already differ.
    EXPECT_EQ(Variant::compareText(10, "9"), -1); // the number is written as text
    EXPECT_EQ(Variant::compareText(1.5, "1,5"), 0);
    EXPECT_EQ(Variant::compareText(Variant(), ""), 0);
    // All letters match once case is folded, so the accent of "ú" breaks the tie.
    EXPECT_EQ(Variant::compareText("Ñandú", "ñandu", true), 1);
    // "ñ" ranks after "n", which settles the order before "z" and "a" are reached.
    EXPECT_EQ(Variant::compareText("nz", "ña", true), -1);
}

} // namespace

namespace {

TEST(Variant, OriginalNames) {
    EXPECT_EQ(CInt(Variant("2,5")), 2);
    EXPECT_EQ(CLng(Variant(3.5)), 4);
    EXPECT_EQ(CStr(Variant(1.5)), "1,5");
    EXPECT_EQ(CStr(1.5), "1,5");
    EXPECT_EQ(CDbl(Variant("1.234,5")), 1234.5);
    EXPECT_EQ(CDate(Variant("01/01/2001")), Date{36892});
    EXPECT_TRUE(IsNull(Variant(Null)));
    EXPECT_TRUE(IsEmpty(Variant()));
    EXPECT_TRUE(IsNumeric(Variant("7")));
    EXPECT_TRUE(IsDate(Variant("7/1/2001")));
    EXPECT_EQ(CCur(Variant(1.5)).scaled, 15000);
    // 254.5 goes to the even 254, so it stays within a byte.
    EXPECT_EQ(CByte(Variant(254.5)), 254);
    EXPECT_TRUE(CBool(Variant("Verdadero")));
    EXPECT_FLOAT_EQ(CSng(Variant("1,5")), 1.5f);
}

} // namespace
