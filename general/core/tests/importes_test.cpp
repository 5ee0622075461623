/*
 * Holds the amount formatter to two things: tables of amounts with the text each must give, and a
 * second working of the same rules on strings, compared with the routine over tens of thousands of
 * amounts. importesDePrueba makes the amounts, importeReferencia works out each text from the
 * digits of quinceCifrasReferencia, and importeRutina calls the routine and turns a raised error
 * into text, so both sides compare as strings. In the reference the two rounding rules part only
 * at mode 2, which adds nothing under Fiscal.
 */
#include "general/core/importes.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using general::FormateaImporte;
using general::ReglaRedondeo;

struct Caso {
    int ancho;
    double importe;
    // Read by position: rounding mode, 1 to write decimals on whole amounts too, number of
    // decimals, fill character (a blank for none), and S to show a zero. So 6 gives "6,00" under
    // "112 N" but "6" under "102 N".
    const char* formato;
    const char* resultado;
};

void compruebaCasos(std::initializer_list<Caso> casos, ReglaRedondeo regla) {
    for (const Caso& c : casos) {
        EXPECT_EQ(FormateaImporte(c.ancho, c.importe, c.formato, regla), c.resultado)
            << c.importe << " \"" << c.formato << "\" width " << c.ancho;
    }
}

// Mode 1 adds half a unit of the last decimal and cuts the rest: 2.675 + 0.005 reads 2.68 in
// fifteen digits, although the double nearest 2.675 need not be exactly that half.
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

// With no decimals the addend is 0.49: 12.5 becomes 12.99 and is cut to 12, 12.51 becomes 13. With
// two it is 0.0049, so 1.005 gives 1,00 and 1.0051 gives 1,01.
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

// In a zero-filled field the zeros go before the sign, so -12 gives 00-12. A zero without S is an
// empty text that is then filled, and the fill stops at 25 characters even when the field is
// wider.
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

// The width is measured on the finished text: 1000000 needs ten characters once ",00" is added,
// and -999999.995 rounds to -1000000,00, which needs eleven. An infinite amount raises the same
// error.
TEST(FormateaImporte, AnAmountWiderThanItsFieldRaisesOverflowInsteadOfLosingDigits) {
    EXPECT_RAISES(FormateaImporte(5, 1234567, "1000", ReglaRedondeo::Fiscal), 6);
    EXPECT_RAISES(FormateaImporte(3, 1234, "00000S"), 6);
    EXPECT_RAISES(FormateaImporte(9, 1000000, "112 N"), 6);
    EXPECT_RAISES(FormateaImporte(9, -999999.995, "112 N"), 6);
    EXPECT_RAISES(FormateaImporte(9, 1.0 / 0.0, "100 N"), 6);
    // Exactly as wide as the field, so it still fits.
    EXPECT_EQ(FormateaImporte(9, 999999999, "100 N"), "999999999");
}

// The fifteen-digit text decides whether an amount has a fraction to round: next to a power of ten it keeps
// its nines, and a value halfway between two fifteen-digit texts takes the even one.
TEST(FormateaImporte, TheFifteenDigitTextHoldsNextToAPowerOfTenAndHalfway) {
    // 123456789012344.5 has sixteen digits; its text is the whole 123456789012344, so mode 1 finds
    // no fraction and adds no half. 99999999999999.906 reads 99999999999999.9 and must not jump to
    // the next power of ten.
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

// The rules of the amount format worked out the plain way, on strings, to hold the routine to: the amount's
// fifteen significant digits as printf's "%.14e" rounds them, the addend of the rounding mode read from its
// decimal text, the further decimals cut. An error number in place of the text when the routine raises.
std::string quinceCifrasReferencia(double valor) {
    // Catches -0.0 as well, which compares equal to 0 and so loses its sign here.
    if (valor == 0) return "0";
    char cientifico[64];
    char* const fin = std::to_chars(cientifico, cientifico + sizeof cientifico, std::fabs(valor),
                                    std::chars_format::scientific, 14)
                          .ptr;
    // In 1.23450000000000e+03 the first digit is at 0, the point at 1, the other fourteen digits
    // at 2 to 15, the e at 16 and the signed exponent from 17.
    std::string cifras = cientifico[0] + std::string(cientifico + 2, cientifico + 16);
    const int potencia = std::atoi(std::string(cientifico + 17, fin).c_str());
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
    const int largo = static_cast<int>(cifras.size());
    std::string texto = valor < 0 ? "-" : "";
    // No zero is written before the point: 0.05 has exponent -2 and gives ".05".
    if (potencia < 0) return texto + "." + std::string(std::size_t(-potencia - 1), '0') + cifras;
    // 1500 is the digits 15 with exponent 3, so two zeros are put back. The text has no point,
    // which is how the caller knows a whole amount.
    if (largo <= potencia + 1) return texto + cifras + std::string(std::size_t(potencia + 1 - largo), '0');
    return texto + cifras.substr(0, std::size_t(potencia + 1)) + "." +
           cifras.substr(std::size_t(potencia + 1));
}

std::string importeReferencia(int ancho, double importe, const std::string& formato, ReglaRedondeo regla) {
    // The order of these checks decides the result: a short code is refused even at width 0, and
    // width 0 gives the empty text even for an infinite amount. The length check also keeps the
    // reads of the first four characters in range.
    if (ancho < 0 || formato.size() < 4) return "error 5";
    if (ancho == 0) return "";
    if (!std::isfinite(importe)) return "error 6";
    const int decimales = formato[2] >= '0' && formato[2] <= '9' ? formato[2] - '0' : 0;
    // The fifth character may be missing, and then a zero is not shown.
    const bool muestraCero = formato.size() >= 5 && formato[4] == 'S';
    std::string texto = quinceCifrasReferencia(importe);
    int kept = 0;
    if (texto.find('.') != std::string::npos) {
        // An amount with a fraction gets its decimals whatever the second character says; that one
        // counts only for whole amounts.
        kept = decimales;
        const std::string ceros(std::size_t(decimales), '0');
        double sumando = 0;
        if (formato[0] == '1') sumando = std::strtod(("0." + ceros + "5").c_str(), nullptr);
        if (formato[0] == '2' && regla == ReglaRedondeo::Nomina)
            sumando = std::strtod(("0." + ceros + "49").c_str(), nullptr);
        // The addend moves the amount away from zero, and the sum is reduced to fifteen digits
        // again before it is cut, so binary noise cannot drop it below the next unit.
        const std::string suma = quinceCifrasReferencia(importe < 0 ? importe - sumando : importe + sumando);
        // The sum may have come out whole: 2.995 + 0.005 reads "3", without a point. The limits
        // here and below keep substr in range, and the added zeros supply the ",00".
        const std::size_t punto = std::min(suma.find('.'), suma.size());
        const std::string entera = suma.substr(0, punto);
        const std::string fraccion = suma.substr(std::min(punto + 1, suma.size())) + ceros;
        // Only an empty whole part gets a zero: 0.5 gives 0,50, whereas -0.5 has its sign there
        // and gives -,50.
        texto = (entera.empty() ? "0" : entera) + "." + fraccion.substr(0, std::size_t(decimales));
    } else if (formato[1] == '1') {
        kept = decimales;
        texto += "." + std::string(std::size_t(decimales), '0');
    }
    // Without decimals the step above leaves a bare point at the end, as in "1235.".
    if (kept == 0 && texto.back() == '.') texto.pop_back();
    // Judged after the cut, so 0.004 counts as zero too. The whole text is replaced, which also
    // drops the sign of -0.004.
    if (texto.find_first_of("123456789") == std::string::npos)
        texto = !muestraCero ? "" : kept > 0 ? "0." + std::string(std::size_t(kept), '0') : "0";
    if (texto.size() > std::size_t(ancho)) return "error 6";
    // 7 in a field of 30 gets 25 fill characters, not 29, and comes out 26 long.
    const std::size_t huecos = std::min<std::size_t>(std::size_t(ancho) - texto.size(), 25);
    if (formato[3] != ' ') texto.insert(0, huecos, formato[3]);
    // The comma comes last because the steps above look for a point.
    if (const std::size_t punto = texto.find('.'); punto != std::string::npos) texto[punto] = ',';
    return texto;
}

// Only rt::Error becomes text; another exception would escape and fail the test.
std::string importeRutina(int ancho, double importe, const std::string& formato, ReglaRedondeo regla) {
    try {
        return FormateaImporte(ancho, importe, QString::fromStdString(formato), regla).toStdString();
    } catch (const rt::Error& error) {
        return "error " + std::to_string(error.number());
    }
}

// Amounts of every shape the calculations and forms give: cents and mills (the halves among them), their
// neighbouring doubles, products of amounts and rates, powers of ten and their edges, the extremes, and
// values drawn at random over the whole span of a double.
std::vector<double> importesDePrueba() {
    std::vector<double> importes = {0.0,
                                    -0.0,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::max(),
                                    -std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::min(),
                                    std::numeric_limits<double>::denorm_min(),
                                    999999999999999.5,
                                    99999999999999.95,
                                    123456789012345.5,
                                    0.000015,
                                    0.0000099999999999999};
    // The neighbours of a short decimal can read the same in fifteen digits, which shows up a
    // routine that rounds the double itself instead of its text.
    const auto conVecinos = [&](double v) {
        importes.push_back(v);
        importes.push_back(std::nextafter(v, 1e300));
        importes.push_back(std::nextafter(v, -1e300));
    };
    // The odd step makes the last digit of k run through all ten values, so mills ending in 5, the
    // halves of a cent, come up regularly.
    for (int k = -300000; k <= 300000; k += 131) {
        conVecinos(k / 100.0);
        conVecinos(k / 1000.0);
        // The product can land on a different double than the quotient k / 1000.0.
        importes.push_back(k * 0.001);
        importes.push_back((k / 100.0) * 4.7 / 100);
        importes.push_back(k / 3.0);
    }
    // The lowest powers underflow to zero or to subnormal numbers; at the top some products
    // overflow, and the isfinite checks leave those out.
    for (int e = -330; e <= 308; ++e) {
        for (const double m : {1.0, 5.0, 9.99999999999999, 9.999999999999999, 1.00000000000001, 2.675}) {
            const double v = m * std::pow(10.0, e);
            if (std::isfinite(v)) conVecinos(v);
            if (std::isfinite(v)) conVecinos(-v);
        }
    }
    // The seed is fixed, so a failing amount turns up again on the next run.
    std::mt19937_64 azar(20261218);
    std::uniform_real_distribution<double> exponente(-8, 17);
    for (int i = 0; i < 10000; ++i) {
        const double v = std::pow(10.0, exponente(azar)) * (i % 2 ? -1 : 1);
        importes.push_back(v);
        importes.push_back(std::round(v * 1000) / 1000);
        // Any 64 bits are taken as a double, so this also yields subnormals, infinities and NaN;
        // for those that are not finite both sides must say error 6.
        importes.push_back(std::bit_cast<double>(azar()));
    }
    return importes;
}

TEST(FormateaImporte, GivesTheTextOfTheStringRulesForEveryAmountCodeAndRule) {
    const struct {
        int ancho;
        // The narrow fields bring out the overflow error, while 400 characters hold even the
        // largest double written in full. "1x2*N" has a second character other than 1 and a
        // visible fill.
        const char* formato;
    } codigos[] = {{9, "112 N"},  {9, "100 N"}, {40, "112 S"},  {400, "200 S"}, {9, "212 N"},
                   {30, "002 N"}, {3, "1000S"}, {400, "119 S"}, {40, "1x2*N"}};
    const std::vector<double> importes = importesDePrueba();
    int fallos = 0;
    for (const ReglaRedondeo regla : {ReglaRedondeo::Nomina, ReglaRedondeo::Fiscal}) {
        for (const auto& codigo : codigos) {
            for (const double importe : importes) {
                const std::string esperado = importeReferencia(codigo.ancho, importe, codigo.formato, regla);
                const std::string dado = importeRutina(codigo.ancho, importe, codigo.formato, regla);
                if (dado == esperado) continue;
                // Hexadecimal shows the exact double; two neighbours could print alike in decimal.
                ADD_FAILURE() << std::hexfloat << importe << " \"" << codigo.formato << "\" width "
                              << codigo.ancho << ": " << dado << " instead of " << esperado;
                // A broken rule would fail for thousands of amounts; twenty are enough to see the
                // pattern.
                if (++fallos == 20) return;
            }
        }
    }
}

// Neither the S that shows a zero nor a zero fill puts anything into a field without width.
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

// No width is passed: 1100000,00 takes ten characters and would raise the overflow error in a
// field of nine.
TEST(ImporteImpreso, APrintedFigureIsWholeHoweverWide) {
    EXPECT_EQ(general::ImporteImpreso(1100000, "112 S"), "1100000,00");
    EXPECT_EQ(general::ImporteImpreso(-123456789012.345, "112 N"), "-123456789012,35");
    EXPECT_EQ(general::ImporteImpreso(0, "112 N"), "");
    EXPECT_EQ(general::ImporteImpreso(0, "100 S"), "0");
}

// -0.004 - 0.005 = -0.009 is cut to -0.00, which has no digit other than 0 left, so it is treated
// like a plain zero.
TEST(FormateaImporte, ANegativeAmountThatComesOutAsZeroIsShownWithoutItsSign) {
    EXPECT_EQ(FormateaImporte(9, -0.004, "112 S"), "0,00");
    EXPECT_EQ(FormateaImporte(9, -0.4, "100 S"), "0");
    EXPECT_EQ(FormateaImporte(9, -0.004, "112 N"), "");
}

TEST(FormateaImporte, RefusesACodeWithoutFillOrANegativeWidth) {
    // The fill is the fourth character and has to be there, even if only as a blank.
    EXPECT_RAISES(FormateaImporte(9, 1, "112"), 5);
    EXPECT_RAISES(FormateaImporte(-1, 1, "112 N"), 5);
}

} // namespace
