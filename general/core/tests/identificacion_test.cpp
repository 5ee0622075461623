#include "general/core/identificacion.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(NifCorregido, GivesTheNumberWithTheLetterItsDigitsGive) {
    const struct {
        const char* nif;
        std::optional<QString> corregido;
    } casos[] = {
        {"12345678Z", std::nullopt},  {"12345678z", std::nullopt}, {"12.345.678-Z", std::nullopt},
        {"12345678A", "12345678Z"},   {"12345678", "12345678Z"},   {"1234567L", std::nullopt},
        {"1234567A", "01234567L"},    {"01234567L", std::nullopt}, {"X1234567L", std::nullopt},
        {"X1234567A", "X1234567L"},   {"Y1234567X", std::nullopt}, {"Z1234567R", std::nullopt},
        {"", std::nullopt},           {"PAS123456", std::nullopt}, {"123456789Z", std::nullopt},
        {"X12345678L", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(general::NifCorregido(c.nif), c.corregido) << c.nif;
}

TEST(DigitosControlAfiliacion, AreTheRemainderOfProvinceAndNumberOverNinetySeven) {
    const struct {
        const char* provincia;
        const char* numero;
        const char* digitos;
    } casos[] = {
        {"28", "12345678", "40"}, {"28", "99999999", "20"}, {"28", "1234567", "42"}, {"28", "01234567", "42"},
        {"08", "00000001", "27"}, {"2a", "12345678", ""},   {"28", "", ""},          {"", "12345678", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(general::DigitosControlAfiliacion(c.provincia, c.numero), c.digitos)
            << c.provincia << "/" << c.numero;
}

} // namespace
