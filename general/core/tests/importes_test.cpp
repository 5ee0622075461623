#include "general/core/importes.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using general::FormateaImporte;
using general::ReglaRedondeo;

struct Caso {
    int ancho;
    double importe;
    const char* formato;
    const char* resultado;
};

void compruebaCasos(std::initializer_list<Caso> casos, ReglaRedondeo regla) {
    for (const Caso& c : casos) {
        EXPECT_EQ(FormateaImporte(c.ancho, c.importe, c.formato, regla), c.resultado)
            << c.importe << " \"" << c.formato << "\" width " << c.ancho;
    }
}

TEST(FormateaImporte, PayrollCodesRoundHalvesAwayFromZeroOnTheFifteenDigitText) {
    compruebaCasos(
        {
            {9, 1234.565, "112 N", "1234,57"},
            {9, 1500, "112 N", "1500,00"},
            {9, 1500, "100 N", "1500"},
            {9, 0.285, "112 N", "0,29"},
            {9, 2.675, "112 N", "2,68"},
            {9, 2.995, "112 N", "3,00"},
            {9, 0.5, "100 N", "1"},
            {9, 0.4, "100 N", ""},
            {9, -1.234, "112 N", "-1,23"},
            {9, -1.236, "112 N", "-1,24"},
            {9, -0.5, "112 N", "-,50"},
            {9, 1.5, "102 N", "1,50"},
            {9, 6, "102 N", "6"},
            {9, 0, "112 N", ""},
            {9, 0, "112 S", "0,00"},
            {9, 0, "100 S", "0"},
            {12, 1234567.89, "112 N", "1234567,89"},
            {9, 1234.5, "112 S", "1234,50"},
            {9, 1234.5, "100 S", "1235"},
            {9, 15.256, "002 N", "15,25"},
            {9, 0, "002 S", "0"},
            {9, 0.5, "112 N", "0,50"},
            {9, -0.5, "100 N", "-1"},
            {9, 0.0000000001, "112 N", ""},
            {9, 999999.994, "112 N", "999999,99"},
            {9, 1e-20, "112 S", "0,00"},
            {21, 123456789012345678.0, "100 N", "123456789012346000"},
        },
        ReglaRedondeo::Nomina);
}

TEST(FormateaImporte, PayrollModeTwoAddsFortyNineHundredthsSoAnExactHalfStaysDown) {
    compruebaCasos(
        {
            {9, 12.5, "200 N", "12"},
            {9, 12.51, "200 N", "13"},
            {9, 0.5, "200 N", ""},
            {9, -12.51, "200 N", "-13"},
            {9, 1.005, "212 N", "1,00"},
            {9, 1.0051, "212 N", "1,01"},
            {9, 30, "212 N", "30,00"},
        },
        ReglaRedondeo::Nomina);
}

TEST(FormateaImporte, TaxFormsRoundOnlyUnderModeOneAndZeroFillTheirFileFields) {
    compruebaCasos(
        {
            {12, 1234.5, "100 N", "1235"},
            {12, 1234.49, "100 N", "1234"},
            {12, -1234.5, "100 N", "-1235"},
            {12, 0.4, "100 N", ""},
            {12, 1234, "112 N", "1234,00"},
            {12, 1234.567, "112 N", "1234,57"},
            {12, -1234.565, "112 N", "-1234,57"},
            {12, 0.5, "112 N", "0,50"},
            {12, -0.5, "112 N", "-,50"},
            {12, 0.004, "112 N", ""},
            {12, 0, "112 S", "0,00"},
            {12, 1234.999, "012 N", "1234,99"},
            {12, 1234, "002 N", "1234"},
            {12, 1234.5, "002 N", "1234,50"},
            {5, 123, "1000", "00123"},
            {5, 123.5, "1000", "00124"},
            {5, 0, "1000", "00000"},
            {5, -12, "1000", "00-12"},
            {12, 12.51, "200 N", "12"},
            {3, 30, "00000S", "030"},
            {3, 7.9, "00000S", "007"},
            {3, 0, "00000S", "000"},
            {30, 7, "1000", "00000000000000000000000007"},
            {30, 0, "1000", "0000000000000000000000000"},
        },
        ReglaRedondeo::Fiscal);
}

TEST(FormateaImporte, AnAmountWiderThanItsFieldRaisesOverflowInsteadOfLosingDigits) {
    EXPECT_RAISES(FormateaImporte(5, 1234567, "1000", ReglaRedondeo::Fiscal), 6);
    EXPECT_RAISES(FormateaImporte(3, 1234, "00000S"), 6);
    EXPECT_RAISES(FormateaImporte(9, 1000000, "112 N"), 6);
    EXPECT_RAISES(FormateaImporte(9, -999999.995, "112 N"), 6);
    EXPECT_RAISES(FormateaImporte(9, 1.0 / 0.0, "100 N"), 6);
    EXPECT_EQ(FormateaImporte(9, 999999999, "100 N"), "999999999");
}

// The fifteen-digit text decides whether an amount has a fraction to round: next to a power of ten it keeps
// its nines, and a value halfway between two fifteen-digit texts takes the even one.
TEST(FormateaImporte, TheFifteenDigitTextHoldsNextToAPowerOfTenAndHalfway) {
    compruebaCasos(
        {
            {17, 99999999999999.906, "112 S", "99999999999999,90"},
            {18, -99999999999999.906, "112 S", "-99999999999999,90"},
            {13, 999999999.99999881, "112 S", "1000000000,00"},
            {20, 123456789012344.5, "100 S", "123456789012344"},
            {20, 123456789012345.5, "100 S", "123456789012346"},
            {9, 0.0000100000000000001, "112 S", "0,00"},
        },
        ReglaRedondeo::Nomina);
}

TEST(FormateaImporte, WidthZeroGivesTheEmptyTextInBothRules) {
    for (const ReglaRedondeo regla : {ReglaRedondeo::Nomina, ReglaRedondeo::Fiscal}) {
        for (const char* formato : {"100 N", "112 S", "1000"}) {
            for (const double importe : {0.0, 1.0, -12.5, 1234567.89}) {
                EXPECT_EQ(FormateaImporte(0, importe, formato, regla), "")
                    << importe << " \"" << formato << "\"";
            }
        }
    }
    EXPECT_RAISES(FormateaImporte(0, 1, "112"), 5) << "a code without fill is still refused";
}

TEST(ImporteImpreso, APrintedFigureIsWholeHoweverWide) {
    EXPECT_EQ(general::ImporteImpreso(1100000, "112 S"), "1100000,00");
    EXPECT_EQ(general::ImporteImpreso(-123456789012.345, "112 N"), "-123456789012,35");
    EXPECT_EQ(general::ImporteImpreso(0, "112 N"), "");
    EXPECT_EQ(general::ImporteImpreso(0, "100 S"), "0");
}

TEST(FormateaImporte, ANegativeAmountThatComesOutAsZeroIsShownWithoutItsSign) {
    EXPECT_EQ(FormateaImporte(9, -0.004, "112 S"), "0,00");
    EXPECT_EQ(FormateaImporte(9, -0.4, "100 S"), "0");
    EXPECT_EQ(FormateaImporte(9, -0.004, "112 N"), "");
}

TEST(FormateaImporte, RefusesACodeWithoutFillOrANegativeWidth) {
    EXPECT_RAISES(FormateaImporte(9, 1, "112"), 5);
    EXPECT_RAISES(FormateaImporte(-1, 1, "112 N"), 5);
}

} // namespace
