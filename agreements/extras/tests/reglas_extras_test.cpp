#include "agreements/extras/reglas_extras.h"

#include "agreements/extras/extras_convenio.h"

#include <gtest/gtest.h>
#include <map>

namespace pactor::extras {
namespace {

const ReglasCajas General{};
const ReglasCajas Empresa{.diaVacioLibre = true, .primeraFilaIgual = true, .anioRepone = true};
const ReglasCajas Trabajador{.primeraFilaIgual = true, .anioRepone = false};

// The keys typed one by one at the end of an empty box, as the box takes them: its text, and how many
// refusals beeped.
std::pair<QString, int> teclea(const ReglasCajas& reglas, int caja, const QString& teclas) {
    QString texto;
    int pitidos = 0;
    for (const QChar c : teclas) {
        TeclaCaja t{c.unicode(), texto};
        FiltraTecla(reglas, caja, t);
        texto = t.texto;
        if (t.tecla != 0) texto += QChar(t.tecla);
        pitidos += t.pita;
    }
    return {texto, pitidos};
}

TEST(ReglasExtras, EachBoxTakesTheKeysOfWhatItHolds) {
    const struct {
        const ReglasCajas* reglas;
        int caja;
        const char* teclas;
        const char* texto;
        int pitidos;
    } casos[] = {
        // Months: 0 then any digit, 1 then 0 to 2, 2 to 9 alone; no letters.
        {&General, 1, "13", "1", 0},
        {&General, 4, "09", "09", 0},
        {&General, 7, "31", "3", 0},
        {&General, 9, "a1", "1", 0},
        // Days: 3 then 0 or 1 only, 4 to 9 alone; a letter first passes only at the company level.
        {&General, 3, "32", "3", 0},
        {&General, 6, "41", "4", 0},
        {&General, 3, "29", "29", 0},
        {&General, 3, "x1", "1", 0},
        {&Empresa, 3, "x1", "x1", 0},
        {&Empresa, 3, "3x", "3", 0},
        // Year letters: capitals; anything else beeps, empties the box and puts its letter back, except at
        // the employee level; a full box takes nothing more.
        {&General, 5, "a", "A", 0},
        {&General, 8, "c", "C", 0},
        {&General, 5, "x", "", 1},
        {&General, 5, "ax", "A", 1},
        {&Trabajador, 5, "ax", "", 1},
        {&General, 5, "AC", "A", 0},
        // Percentages: the box puts its comma in itself after two digits; after 10 only 0 or a comma, after
        // 100 nothing; a comma first makes 00, a digit then a comma 05,; three decimals at most.
        {&General, 85, "125", "12,5", 0},
        {&General, 85, "12500", "12,500", 0},
        {&General, 85, "1009", "100", 0},
        {&General, 85, "105", "10", 0},
        {&General, 85, "10,5", "10,5", 0},
        {&General, 85, ",5", "00,5", 0},
        {&General, 105, "5,", "05,", 0},
        {&General, 105, "99,9999", "99,999", 0},
        {&General, 105, "1a2", "12", 0},
        {&General, 85, "-12,5", "12,5", 0},
        {&General, 123, "+7", "7", 0},
        // A point is the decimal comma; a comma after two whole digits is the one the box would put there.
        {&General, 85, "12,5", "12,5", 0},
        {&General, 85, "1.5", "01,5", 0},
        {&General, 105, "1.000,50", "01,000", 0},
        {&General, 85, "10.5", "10,5", 0},
        // The other boxes take any key up to their length.
        {&General, 2, "Paga de Navidad de 2001", "Paga de Navidad de 2", 0},
        {&General, 66, "1.234,56x", "1.234,56x", 0},
        {&General, 86, "1234", "123", 0},
    };
    for (const auto& c : casos) {
        const auto [texto, pitidos] = teclea(*c.reglas, c.caja, QString::fromUtf8(c.teclas));
        EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << c.caja << " " << c.teclas;
        EXPECT_EQ(pitidos, c.pitidos) << c.caja << " " << c.teclas;
    }
}

TEST(ReglasExtras, EnterAndBackspaceAlwaysPass) {
    for (const int tecla : {8, 13})
        for (const int caja : {1, 3, 5, 85, 86}) {
            TeclaCaja t{tecla, QStringLiteral("100")};
            FiltraTecla(General, caja, t);
            EXPECT_EQ(t.tecla, tecla) << caja;
            EXPECT_EQ(t.texto, "100") << caja;
        }
}

TEST(ReglasExtras, ColumnsKeepTheirOrder) {
    const struct {
        const ReglasCajas* reglas;
        std::map<int, const char*> cajas;
        int caja;
        bool enOrden;
    } casos[] = {
        // The pays' months may repeat but never go down, an empty month taking no part.
        {&General, {{1, "06"}, {9, "03"}}, 9, false},
        {&General, {{1, "06"}, {9, "03"}}, 1, false},
        {&General, {{1, "06"}, {9, "06"}}, 9, true},
        {&General, {{1, " "}, {9, "03"}}, 9, true},
        {&General, {{9, "06"}, {17, " "}}, 17, true},
        // Seniority years and complement days rise strictly; the first row may equal the second at the
        // company and employee levels.
        {&General, {{65, "05"}, {67, "05"}}, 67, false},
        {&General, {{65, "05"}, {67, "05"}}, 65, false},
        {&Empresa, {{65, "05"}, {67, "05"}}, 65, true},
        {&Trabajador, {{86, "010"}, {88, "005"}}, 86, false},
        {&Empresa, {{104, "030"}, {102, "030"}}, 104, false},
        {&General, {{106, "001"}, {108, "005"}}, 108, true},
        {&General, {{122, "090"}, {124, "060"}}, 124, false},
        // Percentages, titles, seniority values and the days of the dates have no order.
        {&General, {{85, "75,000"}, {87, "50,000"}}, 87, true},
        // No key makes a percentage above 100; a paste may, and the box is refused.
        {&General, {{85, "100,00"}}, 85, true},
        {&General, {{123, "100,5"}}, 123, false},
        {&General, {{105, "150"}}, 105, false},
        // Nor a sign, wherever a paste puts it.
        {&General, {{85, "-12,5"}}, 85, false},
        {&General, {{87, "12,5-"}}, 87, false},
        {&General, {{123, "+5"}}, 123, false},
        {&General, {{3, "31"}, {11, "01"}}, 11, true},
    };
    for (const auto& c : casos) {
        QStringList cajas(NumeroCajas);
        for (const auto& [caja, texto] : c.cajas) cajas[caja - 1] = QString::fromUtf8(texto);
        EXPECT_EQ(EnOrden(*c.reglas, c.caja, cajas), c.enOrden) << c.caja;
    }
}

} // namespace
} // namespace pactor::extras
