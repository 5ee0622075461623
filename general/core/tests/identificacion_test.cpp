/*
 * Checks the control characters of Spanish identity, company and social security numbers. The
 * three correcting functions share one convention: they return the corrected text, or nullopt when
 * there is nothing to change. DigitosControlAfiliacion gives the bare digits, and an empty text
 * when a part is not a number.
 */
#include "general/core/identificacion.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(NifCorregido, GivesTheNumberWithTheLetterItsDigitsGive) {
    const struct {
        const char* nif;
        // nullopt covers two cases: the number is right as typed, or its form is not one that is
        // judged, such as nine digits and a letter. A caller cannot tell them apart from the
        // result. A seven-digit number is filled to eight only when its letter has to change.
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

// The control of a CIF is a digit for kinds A, B, E and H, a letter for N, P, Q, R, S and W, either for the
// rest; a code of any other form is not judged.
TEST(CifCorregido, GivesTheCodeWithTheControlItsDigitsGive) {
    // For B3100000 the 3 counts double and the 1 once: 6 + 1 = 7, and 10 - 7 = 3, or C where a
    // letter is due. Kind G accepts both, but a wrong control there is replaced by the digit.
    const struct {
        const char* cif;
        std::optional<QString> corregido;
    } casos[] = {
        {"B31000003", std::nullopt}, {"b-31.000.003", std::nullopt},
        {"B31000007", "B31000003"},  {"B3100000C", "B31000003"},
        {"B3100000", "B31000003"},   {"A58818501", std::nullopt},
        {"A58818502", "A58818501"},  {"Q2826000H", std::nullopt},
        {"Q28260008", "Q2826000H"},  {"P3100000A", "P3100000C"},
        {"G31000003", std::nullopt}, {"G3100000C", std::nullopt},
        {"G3100000D", "G31000003"},  {"B310000", std::nullopt},
        {"X1234567L", std::nullopt}, {"12345678Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(general::CifCorregido(c.cif), c.corregido) << c.cif;
}

// A number below ten million is joined to its province with seven places, so 1234567 and 01234567
// both give 281234567, which leaves 42. Likewise 08 and 00000001 make 80000001, which leaves 27.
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

// A number in one box keeps its separators; only its control digits are put right.
TEST(AfiliacionCorregida, GivesTheTextWithTheDigitsItsProvinceAndNumberGive) {
    // The parts are told apart either by separators between all three or, with none, by length:
    // eleven or twelve digits, the last two being the control. A text separated in only one place,
    // such as 287654321/76, is left alone although its digits should be 45.
    const struct {
        const char* numero;
        std::optional<QString> corregido;
    } casos[] = {
        {"31/1234567/76", std::nullopt},   {"28/7654321/76", "28/7654321/45"},
        {"287654321/76", std::nullopt},    {"287654321 76", std::nullopt},
        {"28765432176", "28765432145"},    {"28 07654321 76", "28 07654321 45"},
        {"280123456742", std::nullopt},    {"28/1234567/5", "28/1234567/42"},
        {"28/1234567", std::nullopt},      {"2876", std::nullopt},
        {"28/12A4567/76", std::nullopt},   {"", std::nullopt},
        {"28/12345678/40", std::nullopt},  {"28-12345678-41", "28-12345678-40"},
    };
    for (const auto& c : casos) EXPECT_EQ(general::AfiliacionCorregida(c.numero), c.corregido) << c.numero;
}

} // namespace
