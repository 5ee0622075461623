/*
 * Checks how typed texts are read, tidied or judged through return values alone, so the tests
 * share no state and can run in any order. Fixed tables carry the edge cases, and a wrong row
 * prints its text without stopping the rows after it. Amount reading is also checked over
 * generated texts, with rt::Val as the reference.
 */
#include "general/core/bas_general.h"
#include "testkit/printers.h"

#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(ConvierteNumero, ReadsTheDecimalCommaAndStopsWhereTheNumberEnds) {
    // The first mark met, point or comma, is the decimal one and a second mark ends the number, so
    // "1.234,56" reads as 1.234. Blanks, tabs and line breaks between digits are skipped, and a
    // text without a digit gives 0.
    const struct {
        const char* texto;
        double valor;
    } cases[] = {
        {"12,5", 12.5},   {"1.234,56", 1.234}, {"", 0},
        {" 7", 7},        {"00002", 2},        {"12,5,3", 12.5},
        {"-3,25", -3.25}, {"1 234", 1234},     {"abc", 0},
        {"&HFF", 255},    {"12.5", 12.5},      {"\t1\n2,5", 12.5},
        {"1,5E2", 150},   {"2D3", 2000},       {"&O17", 15},
        {"12a3", 12},     {",5", 0.5},         {"-,5", -0.5},
        {"+4", 4},        {"5,", 5},           {"-", 0},
        {",", 0},         {"1,5.3", 1.5},      {"1.5,3", 1.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(general::ConvierteNumero(c.texto), c.valor) << c.texto;
}

// Every shape of amount text (either decimal mark, a sign, leading zeros, up to twenty digits, halves and
// their neighbours) reads to the very double Val gives once the comma is a point.
TEST(ConvierteNumero, ReadsEveryAmountTextToTheDoubleValGivesWithAPoint) {
    // With a fixed seed a failing text comes back on the next run of the same build.
    std::mt19937_64 azar(18122026);
    std::uniform_real_distribution<double> exponente(-6, 16);
    std::vector<std::string> textos = {"0",
                                       "-0",
                                       "+0",
                                       "-0,00",
                                       ",",
                                       "-",
                                       "+",
                                       "00000000000000001,5",
                                       "999999999999999",
                                       "9999999999999999",
                                       "12345678901234567890",
                                       "0,000000000000001",
                                       "-,000000000000005",
                                       "1,5,",
                                       "--1",
                                       "+-1"};
    for (int i = 0; i < 40000; ++i) {
        const double valor = std::pow(10.0, exponente(azar)) * (i % 3 == 0 ? -1 : 1);
        char texto[64];
        const int decimales = static_cast<int>(azar() % 12);
        std::string escrito(
            texto,
            std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, decimales).ptr);
        // The plain text goes in before its variant. For i = 21 the value is negative, its point
        // becomes a comma and zeros follow the sign, so "-12.50" also goes in as "-00012,50".
        textos.push_back(escrito);
        if (const auto punto = escrito.find('.'); punto != std::string::npos && i % 2) escrito[punto] = ',';
        if (i % 7 == 0) escrito.insert(escrito[0] == '-' ? 1 : 0, "000");
        if (i % 11 == 0 && escrito[0] != '-') escrito.insert(0, "+");
        if (i % 13 == 0 && escrito.find_first_of(".,") == std::string::npos) escrito += ",";
        textos.push_back(escrito);
    }
    // Steps of 0.007 from -100 to 100 take the third decimal through all ten figures, fives
    // included.
    for (int centimos = -100000; centimos <= 100000; centimos += 7) {
        const double valor = centimos / 1000.0;
        char texto[32];
        textos.emplace_back(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
    }
    for (const std::string& texto : textos) {
        QString conPunto = QString::fromStdString(texto);
        // Only the first comma changes, so "1,5," reaches Val as "1.5,".
        if (const qsizetype coma = conPunto.indexOf(','); coma >= 0) conPunto[coma] = '.';
        const double leido = general::ConvierteNumero(QString::fromStdString(texto));
        // Bits are compared because EXPECT_DOUBLE_EQ would let a few units in the last place pass,
        // and == would take -0 for 0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(leido), std::bit_cast<std::uint64_t>(rt::Val(conPunto)))
            << texto << " reads " << leido;
    }
}

TEST(QuitaBarrasFecha, TakesTheSlashesOutOfADateBox) {
    // Nothing is padded: "5/03/01" gives five figures, so the day no longer fills two places.
    const struct {
        const char* texto;
        const char* resultado;
    } cases[] = {
        {"05/03/01", "050301"}, {"", ""}, {"050301", "050301"}, {"5/03/01", "50301"}, {"05/03", "0503"},
    };
    for (const auto& c : cases) EXPECT_EQ(general::QuitaBarrasFecha(c.texto), c.resultado) << c.texto;
}

TEST(EsFechaCorrecta, AcceptsOnlyDaysThatExistWithOneOrTwoDigitParts) {
    // The day comes first, so "10/20/01" fails on month 20. February 29 passes in years 00, 04 and
    // 96 but not in 01 or 29, and a four-digit year is refused.
    const struct {
        const char* texto;
        bool correcta;
    } cases[] = {
        {"05/03/01", true},  {"29/02/00", true},  {"29/02/01", false},   {"29/02/04", true},
        {"29/02/29", false}, {"29/02/96", true},  {"31/01/1", true},     {"3/10/11", true},
        {"3/00/11", false},  {"31/04/01", false}, {"99/99/99", false},   {"00/01/01", false},
        {"1/1/1", true},     {"05/03/", false},   {"05/03/2001", false}, {"05-03-01", false},
        {" 5/03/01", false}, {"10/20/01", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(general::EsFechaCorrecta(c.texto), c.correcta) << c.texto;
}

TEST(MarcaCasilla, TogglesBetweenXAndEmpty) {
    EXPECT_EQ(general::MarcaCasilla(""), "X");
    EXPECT_EQ(general::MarcaCasilla("X"), "");
    // Blanks alone count as an empty box, and a small x after a blank as a ticked one.
    EXPECT_EQ(general::MarcaCasilla("   "), "X");
    EXPECT_EQ(general::MarcaCasilla(" x"), "");
}

TEST(QuitaNulo, GivesTheEmptyTextForNull) {
    EXPECT_EQ(general::QuitaNulo(rt::Null), "");
    EXPECT_EQ(general::QuitaNulo(rt::Variant(std::int32_t(3))), "3");
    EXPECT_EQ(general::QuitaNulo(rt::Variant("")), "");
    // A variant constructed without a value reads as the empty text, like Null.
    EXPECT_EQ(general::QuitaNulo(rt::Variant()), "");
}

TEST(ToolTipEstandar, ChoosesByTheExactButtonName) {
    EXPECT_EQ(general::ToolTipEstandar("Grabar", "MCentros"), " Graba los datos del modelo ");
    EXPECT_EQ(general::ToolTipEstandar("Pendientes", "M110Pa01"), " Modelos pendientes de impresión ");
    // The second name decides between two texts for the same button. A button name in another case
    // gives nullopt, not an empty text.
    EXPECT_EQ(general::ToolTipEstandar("Borrar", "MConGeneral"), " Borra la Categoría Activa ");
    EXPECT_EQ(general::ToolTipEstandar("Borrar", "MConEmpresa"), " Borra el periodo seleccionado ");
    EXPECT_EQ(general::ToolTipEstandar("Aceptar", "MCentros"), std::nullopt);
    EXPECT_EQ(general::ToolTipEstandar("grabar", "MCentros"), std::nullopt);
}

} // namespace
