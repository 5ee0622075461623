/*
 * Checks the sickness benefit that CalculaPrestacionEnfermedad writes into one row of
 * MatrizIncidencias: nothing for days 1 to 3, 60 % of the daily base for days 4 to 20 and 75 %
 * from day 21. Inputs and results share the row, so a case fills its columns, makes the call and
 * reads columns 7, 8 and 14 back.
 */
#include "datos_calculo.h"
#include "payroll/calculo/prestacion_enfermedad.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// The month covers the last column 3 days of the count in column 2: 25 and 8 give days 18 to 25.
// Column 15 shifts that count, so 10 earlier days make days 11 to 20. Pesetas are rounded on the
// total: 17 x 1999,80 + 10 x 2499,75 = 58994,10 gives 58994.
TEST(CalculaPrestacionEnfermedad, WaitingDaysThenSixtyThenSeventyFivePerCent) {
    const struct {
        const char* nombre;
        const char* moneda;
        const char* base;
        double desdeInicio;     // column 2
        double enMes;           // column 3
        rt::Variant anteriores; // column 15
        const char* desdeDia4;
        const char* desdeDia16;
        double diasDesde16;
    } casos[] = {
        {"a whole month from the 1st: 17 days at 60 %, 10 at 75 %",
         "E",
         "40,00",
         30,
         30,
         {},
         "708,00",
         "420,00",
         15},
        {"its second month of 31 days: all at 75 %", "E", "40,00", 61, 31, {}, "930,00", "930,00", 31},
        {"two days: nothing yet", "E", "40,00", 2, 2, {}, "", "", 0},
        {"a relapse counting on from a 10-day period", "E", "40,00", 10, 10, 10.0, "240,00", "120,00", 5},
        {"days 18 to 25: 3 at 60 % and 5 at 75 % either way", "E", "40,00", 25, 8, {}, "222,00", "222,00", 8},
        {"day 16 reached on the last day", "E", "40,00", 16, 16, {}, "312,00", "24,00", 1},
        {"no daily base: blank amounts and no days", "E", "", 30, 30, {}, "", "", 0},
        {"pesetas rounded to whole units", "P", "3333", 30, 30, {}, "58994", "34997", 15},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = datos_calculo::estado(c.moneda, "03", "02");
        auto& m = estado.MatrizIncidencias;
        m(4, 1) = QStringLiteral("1");
        m(4, 2) = c.desdeInicio;
        m(4, 3) = c.enMes;
        m(4, 9) = QString(c.base);
        m(4, 15) = c.anteriores;
        CalculaPrestacionEnfermedad(estado, 4);
        EXPECT_EQ(m(4, 7).toString(), c.desdeDia4) << c.nombre;
        EXPECT_EQ(m(4, 8).toString(), c.desdeDia16) << c.nombre;
        EXPECT_EQ(m(4, 14).toDouble(), c.diasDesde16) << c.nombre;
        // The neighbouring rows must stay blank: the call writes to the row it is given.
        EXPECT_TRUE(celdaVacia(m(3, 7)) && celdaVacia(m(5, 7))) << c.nombre;
    }
}

} // namespace
