/*
 * Checks the accident benefit that CalculaPrestacionIT writes into a row of MatrizIncidencias: 75
 * % of a daily base, times the days in the month. The daily base is column 10 plus an average of
 * the key 10 and 11 amounts over the twelve months before the start date, read from the history in
 * the session. That average is also left in BaseDiariaClaves10y11.
 */
#include "datos_calculo.h"
#include "payroll/calculo/prestacion_it.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
using datos_calculo::filaTc;

// Contribution days and key 10 and 11 amounts of the twelve months up to May 2002, and some outside.
class Accidente : public ::testing::Test {
protected:
    void SetUp() override {
        // The only contribution days are the 365 of June 2001, so they are the divisor of both
        // averages. The 999,00 amounts mark the edges: a window one month too long at either end
        // would take one in.
        empresa.anio("01", {{"HistoricoTc",
                             {
                                 filaTc({"1 ", "05", "00007", "002", 1, "", "", "10", "999,00", "", "", "E"}),
                                 filaTc({"1 ", "06", "00007", "002", 1, "", "365", "00", "", "", "", "E"}),
                                 filaTc({"1 ", "12", "00007", "002", 1, "", "", "10", "200,00", "", "", "E"}),
                             }},
                            {"Historico", {}}});
        empresa.anio("02", {{"HistoricoTc",
                             {
                                 filaTc({"1 ", "05", "00007", "002", 1, "", "", "11", "165,00", "", "", "E"}),
                                 filaTc({"1 ", "06", "00007", "002", 1, "", "", "10", "999,00", "", "", "E"}),
                             }},
                            {"Historico", {}}});
    }

    datos_calculo::Empresa empresa;
};

// June 2001 to May 2002 gives (200 + 165) / 365 = 1,00. Then 41,00 x 75 % = 30,75 a day, and 10
// days make 307,50 in both columns.
TEST_F(Accidente, SeventyFivePerCentOfTheDailyBaseWithTheTwelveMonthsAverage) {
    EstadoCalculo estado = datos_calculo::estado("E", "06", "02");
    estado.MatrizIncidencias(2, 6) = QStringLiteral("15/06/2002");
    estado.MatrizIncidencias(2, 10) = QStringLiteral("40,00");
    estado.MatrizIncidencias(2, 3) = 10.0;
    CalculaPrestacionIT(empresa.sesion, estado, 2);
    EXPECT_EQ(estado.BaseDiariaClaves10y11.text().trimmed(), "1,00");
    EXPECT_EQ(estado.MatrizIncidencias(2, 7).toString(), "307,50");
    EXPECT_EQ(estado.MatrizIncidencias(2, 8).toString(), "307,50");
}

// Column 10 is left blank, so the average alone is the base: (999 + 200) / 365 = 3,28, and 75 % of
// it for one day is 2,46.
TEST_F(Accidente, AStartInJanuaryTakesThePreviousYear) {
    EstadoCalculo estado = datos_calculo::estado("E", "01", "02");
    estado.MatrizIncidencias(1, 6) = QStringLiteral("10/01/2002");
    estado.MatrizIncidencias(1, 3) = 1.0;
    CalculaPrestacionIT(empresa.sesion, estado, 1);
    // January to December 2001: keys 10 of May and December over the 365 days of June.
    EXPECT_EQ(estado.BaseDiariaClaves10y11.text().trimmed(), "3,28");
    EXPECT_EQ(estado.MatrizIncidencias(1, 7).toString(), "2,46");
}

// 75 % of 3333 is 2499,75, rounded to 2500 before the 3 days: 7500, where rounding at the end
// would give 7499. With no base or no days the amount is blank, not "0", and so is the average
// when there is no history.
TEST(CalculaPrestacionIT, WithoutHistoryTheBaseIsTheRowsOwn) {
    datos_calculo::Empresa empresa;
    const struct {
        const char* nombre;
        const char* base;
        double dias;
        const char* importe;
    } casos[] = {
        {"daily benefit rounded before the days", "3333", 3, "7500"},
        {"no base", "", 3, ""},
        {"no day in the month", "3333", 0, ""},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = datos_calculo::estado("P", "03", "02");
        estado.MatrizIncidencias(1, 6) = QStringLiteral("01/03/2002");
        estado.MatrizIncidencias(1, 10) = QString(c.base);
        estado.MatrizIncidencias(1, 3) = c.dias;
        CalculaPrestacionIT(empresa.sesion, estado, 1);
        EXPECT_EQ(estado.MatrizIncidencias(1, 7).toString(), c.importe) << c.nombre;
        EXPECT_EQ(estado.BaseDiariaClaves10y11.text().trimmed(), "") << c.nombre;
    }
}

} // namespace
