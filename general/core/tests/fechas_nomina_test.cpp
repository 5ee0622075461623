#include "general/core/fechas_nomina.h"
#include "testkit/printers.h"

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

} // namespace
