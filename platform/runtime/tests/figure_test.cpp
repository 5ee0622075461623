/*
 * Checks how a typed figure is judged against the limits of its field: whether a text may stand
 * while it is being typed, whether it is complete, and how those limits read in Spanish. One table
 * drives FigureTakes and FigureWhole with the same text and figure, so a row shows both answers
 * together. The wording test reuses the constants of the table.
 */
#include "platform/runtime/figure.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

// The first number is the most decimals taken, the flag admits a minus sign, and the last number,
// where given, is the upper limit.
constexpr rt::Figure Entero{0, false};
constexpr rt::Figure Porcentaje{2, false, 100};
constexpr rt::Figure ConSigno{2, true};

// A figure on its way passes as it is typed; a whole one has a digit.
TEST(Figure, HoldsDigitsOneCommaTheDecimalsOfTheFieldAndItsRange) {
    const struct {
        const char* texto;
        rt::Figure figura;
        bool tomada;
        // No row expects a refused text to be whole. An empty text is whole, while a lone "," or
        // "-" is taken but still lacks its digit.
        bool entera;
    } cases[] = {
        {"", Porcentaje, true, true},         {"12,5", Porcentaje, true, true},
        {" 12,50 ", Porcentaje, true, true},  {",5", Porcentaje, true, true},
        {",", Porcentaje, true, false},       {"100", Porcentaje, true, true},
        {"100,01", Porcentaje, false, false}, {"101", Porcentaje, false, false},
        {"12,505", Porcentaje, false, false}, {"-8", Porcentaje, false, false},
        {"-8", ConSigno, true, true},         {"-", ConSigno, true, false},
        {"+50", Porcentaje, false, false},    {"\u221212,5", Porcentaje, false, false},
        {"1e1", Porcentaje, false, false},    {"1.5", Porcentaje, false, false},
        {"1,2,3", ConSigno, false, false},    {"1 2", ConSigno, false, false},
        {"12-", ConSigno, false, false},      {"--1", ConSigno, false, false},
        {"1,", Entero, false, false},         {"100", Entero, true, true},
        {"\u0661", Entero, false, false},     {"12,123456", {6, false}, true, true},
        {"-25", {2, true, 24}, true, true},
    };
    for (const auto& c : cases) {
        // Some rows hold characters outside ASCII, such as U+2212 and U+0661, so the bytes are
        // decoded as UTF-8 first.
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(rt::FigureTakes(c.figura, texto), c.tomada) << c.texto;
        EXPECT_EQ(rt::FigureWhole(c.figura, texto), c.entera) << c.texto;
    }
}

TEST(Figure, InWords) {
    EXPECT_EQ(rt::FigureInWords(Entero), "una cifra entera sin signo");
    EXPECT_EQ(rt::FigureInWords(Porcentaje), "una cifra sin signo, con dos decimales como mucho, de 0 a 100");
    // ConSigno has no limit, so its wording ends without a range.
    EXPECT_EQ(rt::FigureInWords(ConSigno),
              "una cifra, con signo si es negativa, con dos decimales como mucho");
    EXPECT_EQ(rt::FigureInWords({3, false, 24}),
              "una cifra sin signo, con tres decimales como mucho, de 0 a 24");
}

} // namespace
