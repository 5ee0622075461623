/*
 * Rounds an amount to a multiple of a unit by rounding the quotient, not the amount, with exact
 * halves going down. Pesetas use a whole quotient and euros one of two decimals, and a result of
 * zero comes back as an empty text. The tests give the amount both as text with a decimal comma
 * and as a number.
 */
#include "payroll/calculo/redondea_multiplo.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using rendak::RedondeaMultiplo;

TEST(RedondeaMultiplo, RoundsToAMultipleWithHalvesOfTheQuotientGoingDown) {
    const struct {
        // Traced: 91500 / 3000 = 30,5 goes down to 30 and gives 90000, while 91530 / 3000 = 30,51
        // goes up to 31 and gives 93000. In euros 1000,13 / 25 = 40,0052 becomes 40,01 and gives
        // 1000,25. With unit 0 there is no division and halves go up: 1234,565 gives 1234,57.
        QString importe;
        double unidad;
        bool euros;
        QString resultado;
    } casos[] = {
        // Pesetas, to the contribution units of 100 and 3000.
        {"12345", 100, false, "12300"},
        {"12350", 100, false, "12300"},
        {"12351", 100, false, "12400"},
        {"12300", 100, false, "12300"},
        {"150", 100, false, "100"},
        {"40", 100, false, ""},
        {"95000", 3000, false, "96000"},
        {"91500", 3000, false, "90000"},
        {"91530", 3000, false, "93000"},
        {"12345,60", 100, false, "12300"},
        {"", 100, false, ""},
        // Other units in pesetas: whole quotients.
        {"12345,5", 1, false, "12345"},
        {"12345,6", 1, false, "12346"},
        {"12,5", 5, false, "10"},
        {"13", 5, false, "15"},
        {"1262,5", 25, false, "1250"},
        {"1263", 25, false, "1275"},
        // Euros: the quotient keeps two decimals by the same rule.
        {"1234,565", 1, true, "1234,56"},
        {"1234,567", 1, true, "1234,57"},
        {"1000,12", 5, true, "1000,10"},
        {"1000,13", 5, true, "1000,15"},
        {"1000,10", 25, true, "1000,00"},
        {"1000,13", 25, true, "1000,25"},
        // A unit of 0, as euro companies have: no multiple, only the currency's format.
        {"1234,565", 0, true, "1234,57"},
        {"1234,5", 0, true, "1234,50"},
        {"0,004", 0, true, ""},
        {"12345,5", 0, false, "12346"},
        {"", 0, true, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(RedondeaMultiplo(c.importe, c.unidad, c.euros), c.resultado)
            << c.importe.toStdString() << " to " << c.unidad << (c.euros ? " euros" : " pesetas");
    }
}

TEST(RedondeaMultiplo, TakesANumberAsItsFifteenDigitText) {
    EXPECT_EQ(RedondeaMultiplo(12351.0, 100, false), "12400");
    EXPECT_EQ(RedondeaMultiplo(91530.0, 3000, false), "93000");
    EXPECT_EQ(RedondeaMultiplo(1234.565, 0, true), "1234,57");
}

TEST(RedondeaMultiplo, AResultWiderThanTheAmountFieldIsAnOverflow) {
    EXPECT_RAISES(RedondeaMultiplo(10000000000.0, 100, false), 6);
    // Euros reach the limit at a much lower amount than the peseta case above, and the check holds
    // with unit 0 too.
    EXPECT_RAISES(RedondeaMultiplo(1000000.0, 0, true), 6);
}

} // namespace
