/*
 * Puts the key rules of the kind and A/D boxes, and the check for unfinished kinds, through tables
 * of cases without opening a window. Each rule depends on the box's text and one key alone, so a
 * case is those two and the answer expected.
 */
#include "agreements/lineas/linea_concepto.h"

#include <gtest/gtest.h>

namespace pactor {
namespace {

// Each key typed into the kind box after what it already holds.
TEST(LineaConcepto, TheKindBoxBuildsOnlyTheKindCodes) {
    // `texto` is the box before the key, so FIN is built in three cases: "" + f, F + i, FI + n. F
    // followed by 9 is refused and, unlike 0 to 8, does not ask for the formula.
    const struct {
        const char* texto;
        char tecla;
        char toma; // 0: refused
    } casos[] = {
        {"", 'f', 'F'},  {"", 'x', 0},      {"F", 'i', 'I'},  {"FI", 'n', 'N'}, {"FIN", 'x', 0},
        {"", 'v', 'V'},  {"V", 'a', 'A'},   {"VA", 'r', 'R'}, {"VAR", 'a', 0},  {"", 't', 'T'},
        {"T", 'm', 'M'}, {"TM", 'x', 0},    {"", 'L', 'L'},   {"L", 's', 'S'},  {"L", 'v', 'V'},
        {"L", 'x', 0},   {"LS", 'x', 0},    {"N", 'a', 0},    {"D", 'i', 0},    {"", '1', 0},
        {"F", '9', 0},   {"N", '\b', '\b'}, {"", '\r', '\r'},
    };
    for (const auto& c : casos) {
        const TeclaTipo t = ValidaTipos(QString::fromLatin1(c.texto), c.tecla);
        EXPECT_EQ(t.tecla, c.toma) << c.texto << " + " << c.tecla;
        EXPECT_FALSE(t.eligeFormula) << c.texto << " + " << c.tecla;
    }
}

TEST(LineaConcepto, ADigitAfterFAsksForTheFormulaInsteadOfBeingTyped) {
    for (char digito = '0'; digito <= '8'; ++digito) {
        const TeclaTipo t = ValidaTipos(QStringLiteral("F"), digito);
        EXPECT_EQ(t.tecla, 0) << digito;
        EXPECT_TRUE(t.eligeFormula) << digito;
    }
}

TEST(LineaConcepto, TheADBoxTakesAOrDAndOtherwiseBeepsBackToItsLetter) {
    // After D, an x beeps and types D again; in an empty box there is no letter to restore, so the
    // key is 0.
    const struct {
        const char* anterior;
        char tecla;
        char toma;
        bool pita;
    } casos[] = {{"", 'a', 'A', false}, {"A", 'd', 'D', false},   {"D", 'x', 'D', true},
                 {"", 'x', 0, true},    {"A", '\b', '\b', false}, {"A", '5', 'A', true}};
    for (const auto& c : casos) {
        const TeclaAbono t = FiltraAbono(QString::fromLatin1(c.anterior), c.tecla);
        EXPECT_EQ(t.tecla, c.toma) << c.anterior << " + " << c.tecla;
        EXPECT_EQ(t.pita, c.pita) << c.anterior << " + " << c.tecla;
    }
}

TEST(LineaConcepto, OnlyTheUnfinishedKindsAreIncomplete) {
    // The blanks around " VA " do not make it a finished kind.
    for (const char* tipo : {"T", "V", "VA", " VA "})
        EXPECT_TRUE(TipoIncompleto(QString::fromLatin1(tipo))) << tipo;
    for (const char* tipo : {"", "F", "F01", "FI", "L", "N", "D", "TM", "VAR"})
        EXPECT_FALSE(TipoIncompleto(QString::fromLatin1(tipo))) << tipo;
}

} // namespace
} // namespace pactor
