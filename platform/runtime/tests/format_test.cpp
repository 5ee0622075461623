/*
 * Pins down Format through tables of value, mask and expected text, grouped by kind of mask:
 * numbers, exponents, dates, named formats, texts and no mask at all. Most tests hand their rows
 * to one helper, which calls Format and compares the result. Masks are written with "." and "," in
 * their English roles, while the expected texts carry Spanish separators and names. Infinities and
 * NaN sit apart because they raise an error instead of giving a text.
 */
#include "platform/runtime/format.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>
#include <limits>

using namespace rt;

namespace {

// Each value converts to a Variant from its C++ type, so one table can mix numbers, texts, dates,
// Null and an empty Variant.
struct Case {
    Variant value;
    const char* mask;
    const char* expected;
};

// EXPECT_EQ lets the loop go on after a bad row, and the message names its mask and value. The
// isNull test must come before toString, which raises error 94 on Null and would end the test
// instead of describing the row.
void check(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << "mask " << c.mask << " value "
            << (c.value.isNull() ? "Null" : c.value.toString().toStdString());
}

const Date when = makeDate({2001, 3, 5, 14, 7, 9}); // a Monday

// Semicolons part the sections for positive, negative and zero values. Under "00000;; " a 0 prints
// the blank of the third section, but under "00;;" that section is empty and the first one serves,
// giving "00". Zeros set a least width and never cut: 123456 under "000" keeps its six digits.
TEST(Format, ZeroSectionsAndPadding) {
    check({
        {0, "00000;; ", " "},
        {42, "00000;; ", "00042"},
        {-42, "00000;; ", "-00042"}, // an empty negative section falls back on the first, with the sign
        {"42", "00000;; ", "00042"}, // a text that reads as a number is formatted as one
        {"abc", "00000;; ", "abc"},  // any other text comes back unchanged
        {"", "00000;; ", ""},
        {Null, "00000;; ", ""},
        {7, "000;; ", "007"},
        {5, "00;;", "05"},
        {0, "00;;", "00"},
        {"001", "0000000;", "0000001"},
        {123456, "000", "123456"},
        {0, "0000000;;", "0000000"},
        {Variant(), "00000", ""},
    });
}

// A comma after the last digit place divides by a thousand: 1234567 under "#,##0," becomes
// 1234.567, rounds to 1235 and prints "1.235"; two commas divide by a million. The decimal
// separator stays even when no decimals follow, so 1 under "0.##" is "1,". Currency counts
// ten-thousandths, so 12345000 is 1234.5.
TEST(Format, SpanishSeparatorsAndRounding) {
    check({
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {0, "#,##0.00", "0,00"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {999.995, "#,##0.00", "1.000,00"},
        {0.005, "0.00", "0,01"}, // halves round away from zero
        {2.675, "0.00", "2,68"}, // on the value's 15 significant digits
        {1.005, "0.00", "1,01"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {7, "00.000;; ", "07,000"},
        {45.6, "00.000;; ", "45,600"},
        {0, "00.000;; ", " "},
        {"45,6", "00.000;; ", "45,600"},
        {1.5, "0.##", "1,5"},
        {1, "0.##", "1,"},
        {0.5, "#.00", ",50"},
        {0.4, "#", ""},
        {0.5, "#", "1"},
        {1234567, "#,##0,", "1.235"},
        {1234567, "0,,", "1"},
        {Currency{12345000}, "#,##0.00", "1.234,50"},
        {true, "0", "-1"},
    });
}

// The percent sign multiplies before rounding, so 0.125 becomes 12.5 and prints "13%". Digits fill
// the places from the right around the literals, and the first place takes what is left over:
// 123456 under "00-00" gives "1234-56". A negative section of its own replaces the sign, and a
// fourth section serves Null.
TEST(Format, PercentExponentLiteralsAndSections) {
    check({
        {0.125, "0%", "13%"},
        {0.5, "0.00%", "50,00%"},
        {1234.5, "0.00E+00", "1,23E+03"},
        {0.000123, "0.00E+00", "1,23E-04"},
        {1234.5, "0.00e-00", "1,23e03"},
        {5, "\\(0\\)", "(5)"},
        {5, "\"Total: \"0", "Total: 5"},
        {5, "0 \"€\"", "5 €"},
        {-1234, "#,##0;(#,##0)", "(1.234)"},
        {0, "0;-0;\"cero\";\"nulo\"", "cero"},
        {Null, "0;-0;\"cero\";\"nulo\"", "nulo"},
        {-3, "0;\"menos \"0", "menos 3"},
        {12, "00-00", "00-12"},
        {1234, "00-00", "12-34"},
        {123456, "00-00", "1234-56"},
    });
}

// Two whole places before the point shift the exponent by one: 1.797E308 is 17.97E307 and prints
// "18,0E+307". Rounding can carry into a new digit, so 9.996 becomes 10.00 and must be written
// again as "1,00E+01".
TEST(Format, ExponentsAtTheEndsOfTheDoubleRange) {
    check({
        {4.9E-324, "0E+0", "5E-324"},
        {1E-300, "0.00E+00", "1,00E-300"},
        {1.7976931348623157E308, "0.00E+00", "1,80E+308"},
        {1.7976931348623157E308, "00.0E+0", "18,0E+307"},
        {999.9999999999999, "0.00E+00", "1,00E+03"},
        {9.996, "0.00E+00", "1,00E+01"},
    });
}

// An infinity or a NaN has no text: every kind of mask raises the overflow, as a "%" that takes a value past
// the double range does.
TEST(Format, InfinityAndNaNRaiseOverflowWhateverTheMask) {
    const double inf = std::numeric_limits<double>::infinity();
    // The float infinity takes the Single route into a Variant, besides the three doubles.
    const Variant values[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
    for (const Variant& value : values)
        for (const char* mask : {"", "0", "#,##0.00", "0.00E+00", "0%", "@", "dd/mm/yyyy", "General Number",
                                 "Currency", "Scientific", "Yes/No", "Short Date"})
            EXPECT_RAISES(Format(value, QString::fromUtf8(mask)), 6) << "mask " << mask;
    // The percent sign multiplies by 100 before the exponent is split off, so 1E308 leaves the
    // double range while 1E306 becomes 1E308 and still fits.
    EXPECT_RAISES(Format(1E308, "0%E+0"), 6);
    EXPECT_RAISES(Format(1E308, "#,##0.00%"), 6);
    EXPECT_EQ(Format(1E306, "0%E+0"), "1%E+308");
}

// "mm" means minutes right after hours and months elsewhere: "hhmm" gives 1407 and "ddmm" gives
// 0503. "y" is the day of the year, 31 + 28 + 5 = 64, and "w" counts from Sunday, so Monday is 2.
// A number is taken as a day serial, and a text that reads as no date comes back unchanged.
TEST(Format, DateMasks) {
    check({
        {when, "dd/mm/yy", "05/03/01"},
        {when, "DD/MM/YY", "05/03/01"},
        {when, "dd/mm/yyyy", "05/03/2001"},
        {when, "DD/MM/YYYY", "05/03/2001"},
        {when, "d/m/yy", "5/3/01"},
        {when, "mm/yy", "03/01"},
        {when, "ddmmyy", "050301"},
        {when, "ddmmyyyy", "05032001"},
        {when, "yyyymmdd", "20010305"},
        {when, "yyyy/mm/dd", "2001/03/05"},
        {when, "ddmm", "0503"},
        {when, "hhmm", "1407"},
        {when, "hh:mm:ss", "14:07:09"},
        {when, "h:nn AM/PM", "2:07 PM"},
        {when, "hh:nn a/p", "02:07 p"},
        {when, "dddd, d \"de\" mmmm", "lunes, 5 de marzo"},
        {when, "ddd dd-mmm-yy", "lun 05-mar-01"},
        {when, "q", "1"},
        {when, "y", "64"},
        {when, "w", "2"},
        {when, "ddddd", "05/03/2001"},
        {when, "ttttt", "14:07:09"},
        {"05/03/01", "ddmmyy", "050301"},
        {"abc", "dd/mm/yy", "abc"},
        {36892, "dd/mm/yyyy", "01/01/2001"},
        {Null, "dd/mm/yy", ""},
    });
}

// "Fixed" leaves out the thousands separator that "Standard" writes. The word pairs only ask
// whether the value is zero, so 1 and -1 both give the affirmative word.
TEST(Format, NamedFormats) {
    check({
        {when, "Short Date", "05/03/2001"},
        {when, "Long Date", "lunes, 5 de marzo de 2001"},
        {when, "Medium Date", "05-mar-01"},
        {when, "General Date", "05/03/2001 14:07:09"},
        {when, "Long Time", "14:07:09"},
        {when, "Short Time", "14:07"},
        {when, "Medium Time", "02:07 PM"},
        {1234.567, "Fixed", "1234,57"},
        {1234.567, "Standard", "1.234,57"},
        {0.256, "Percent", "25,60%"},
        {1234.5, "Currency", "1.234,50 €"},
        {-1234.5, "Currency", "-1.234,50 €"},
        {1234.5, "General Number", "1234,5"},
        {12345, "Scientific", "1,23E+04"},
        {1, "Yes/No", "Sí"},
        {0, "True/False", "Falso"},
        {-1, "On/Off", "Activado"},
        {"12,5", "Fixed", "12,50"},
    });
}

// "@" places fill from the right and show a blank when short of characters; "!" fills them from
// the left, and "&" shows nothing. Surplus characters go in at the first place, so "Microsoft"
// under "@-@" is "Microsof-t". The second section serves both empty text and Null.
TEST(Format, TextMasks) {
    check({
        {"abc", "@@@@@", "  abc"},
        {"abc", "!@@@@@", "abc  "},
        {"abc", "&&&&&", "abc"},
        {"abc", ">", "ABC"},
        {"ABC", "<", "abc"},
        {"abc", ">@@@@", " ABC"},
        {"Microsoft", "@-@", "Microsof-t"},
        {"5551234567", "(@@@) @@@-@@@@", "(555) 123-4567"},
        {42, "@@@@@", "   42"},
        {1.5, "@@@@@", "  1,5"},
        {"", "@;\"vacío\"", "vacío"},
        {Null, "@;\"nulo\"", "nulo"},
        {Null, "@@@", ""},
    });
}

// An empty mask gives the plain text of the value, and Null gives an empty text here instead of
// the error that toString raises.
TEST(Format, WithoutMask) {
    check({
        {1.5, "", "1,5"},
        {Null, "", ""},
        {Variant(), "", ""},
        {when, "", "05/03/2001 14:07:09"},
        {true, "", "Verdadero"},
        {"texto", "", "texto"},
    });
}

} // namespace
