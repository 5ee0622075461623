#include "general/core/fechas_nomina.h"
#include "testkit/printers.h"

#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(AnioConSiglo, PutsYearsUpToFiftyInThisCenturyAndTheRestInTheLast) {
    const struct {
        const char* anio;
        const char* resultado;
    } casos[] = {
        {"00", "2000"}, {"02", "2002"}, {"50", "2050"}, {"51", "1951"}, {"99", "1999"},
        {"5", "205"},   {"", ""},       {"  ", ""},     {"AB", "20AB"},
    };
    for (const auto& c : casos) EXPECT_EQ(general::AnioConSiglo(c.anio), c.resultado) << c.anio;
}

// A birth year of two digits is never in the future: on 20 March 2001, 48 is 1948 and 01 is 2001 for a
// birth before that day, 1901 for one after it.
TEST(AnioNacimientoConSiglo, PutsNoBirthAfterTheWorkingDate) {
    const general::TopeNacimiento trabajo(rt::DateSerial(2001, 3, 20), QString());
    const struct {
        const char* anio;
        const char* dia;
        const char* mes;
        const char* resultado;
    } casos[] = {
        {"48", "15", "03", "1948"}, {"00", "01", "01", "2000"}, {"01", "20", "03", "2001"},
        {"01", "21", "03", "1901"}, {"1", "", "", "2001"},      {"02", "", "", "1902"},
        {"75", "31", "02", "1975"}, {"", "15", "03", ""},       {"1948", "15", "03", "1948"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(general::AnioNacimientoConSiglo(c.anio, c.dia, c.mes, trabajo), c.resultado)
            << c.dia << "/" << c.mes << "/" << c.anio;
    EXPECT_EQ(general::FechaNacimientoConSiglo("15/03/48", trabajo), "15/03/1948");
    EXPECT_EQ(general::FechaNacimientoConSiglo("15/03/01", trabajo), "15/03/2001");
    EXPECT_EQ(general::FechaNacimientoConSiglo("30/09/1965", trabajo), "30/09/1965");
}

// A 2002 payroll kept on a machine whose clock, and so the working date, says 28 December 2026: no birth falls
// after the payroll year, nor after the working date; without a payroll year the working date alone bounds it.
TEST(AnioNacimientoConSiglo, PutsNoBirthAfterThePayrollYear) {
    const rt::Date reloj = rt::DateSerial(2026, 12, 28);
    const struct {
        const char* anioNomina;
        const char* fecha;
        const char* resultado;
    } casos[] = {
        {"02", "10/05/26", "10/05/1926"}, {"02", "01/01/05", "01/01/1905"}, {"02", "15/06/03", "15/06/1903"},
        {"02", "31/12/02", "31/12/2002"}, {"02", "01/01/02", "01/01/2002"}, {"02", "28/02/99", "28/02/1999"},
        {"2002", "15/06/03", "15/06/1903"}, {"26", "28/12/26", "28/12/2026"}, {"26", "29/12/26", "29/12/1926"},
        {"", "10/05/26", "10/05/2026"},   {"", "29/12/26", "29/12/1926"},   {"02", "10/05/1926", "10/05/1926"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(general::FechaNacimientoConSiglo(c.fecha, general::TopeNacimiento(reloj, c.anioNomina)),
                  c.resultado)
            << c.anioNomina << " " << c.fecha;
}

TEST(DiasMes, GivesTheDaysOfAMonthWithLeapYearsByTheTwoDigitYear) {
    const struct {
        const char* mes;
        const char* anio;
        const char* dias;
    } casos[] = {
        {"01", "01", "31"}, {"02", "00", "29"}, {"02", "01", "28"}, {"2", "04", "29"},  {"04", "01", "30"},
        {"12", "01", "31"}, {"13", "01", "30"}, {"08", "02", "31"}, {"11", "02", "30"}, {"02", "96", "29"},
    };
    for (const auto& c : casos) EXPECT_EQ(general::DiasMes(c.mes, c.anio), c.dias) << c.mes << "/" << c.anio;
}

TEST(NombreMes, NamesTheTwelveMonthsAndNothingElse) {
    EXPECT_EQ(general::NombreMes(1), "Enero");
    EXPECT_EQ(general::NombreMes(9), "Septiembre");
    EXPECT_EQ(general::NombreMes(12), "Diciembre");
    EXPECT_EQ(general::NombreMes(0), "");
    EXPECT_EQ(general::NombreMes(13), "");
}

// The parts of a date typed apart: each part that is typed reads as one, and the day fits its month.
TEST(PartesDeFecha, AreADateWhenEachPartReadsAndTheDayFitsItsMonth) {
    const struct {
        const char* dia;
        const char* mes;
        const char* anio;
        bool fecha;
    } casos[] = {
        {"31", "marzo", "02", true}, {"31", "FEBRERO", "02", false},  {"30", "Abril", "02", true},
        {"31", "abril", "", false},  {"29", "2", "04", true},         {"29", "02", "2002", false},
        {"29", "febrero", "", true}, {"15", "Setiembre", "01", true}, {"0", "3", "02", false},
        {"3a", "3", "02", false},    {"1", "marzos", "02", false},    {"1", "13", "02", false},
        {"", "", "", true},          {"", "junio", "x", false},       {"31", "", "01", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(general::PartesDeFechaPosibles(c.dia, c.mes, c.anio), c.fecha)
            << c.dia << " " << c.mes << " " << c.anio;
}

} // namespace
