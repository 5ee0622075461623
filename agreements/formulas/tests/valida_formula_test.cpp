/*
 * Runs the formula checks on tables of typed text, each row with the exact warning expected, or an
 * empty text when the formula passes. The first table goes through all the stages, and its failing
 * rows are grouped by the stage that stops them. The word check is then called on its own, and the
 * key-by-key checker is fed one character at a time. Warnings are compared whole, so blanks and
 * accents count.
 */
#include "agreements/formulas/valida_formula.h"

#include <gtest/gtest.h>

namespace pactor {
namespace {

// The wording is typed out again here, so a change to it in the checker, even to the doubled blank
// after "se", has to be made here too.
QString palabraNoPermitida(const QString& palabra) {
    return "La palabra " + palabra +
           " no puede ser introducida como parte de una formula, solo se  permiten los valores ANT, BON, HC, "
           "HTP, IRP, PS, SC, N, LV LS, D, FIN, DVA, DIT  y  valores númericos.";
}

const QString SinOperacion = " HA SITUADO UNA EXPRESION ENTRE PARENTESIS, QUE NO REALIZA NINGUNA OPERACION";
const QString SinSigno =
    " ANTES DE UN PARENTESIS ABIERTO DEBE HABER UN SIGNO DE OPERACION U OTRO PARENTESIS ABIERTO";
const QString Vacios = " NO EXISTE NINGUN VALOR ENTRE  PARENTESIS ";

// A row also shows that the earlier stages let its formula through: (-3 stops at the count of
// parentheses, while (-3) balances, holds a sign and gets as far as the neighbours.
TEST(ValidaFormula, GivesTheWarningOfTheFirstStageThatFails) {
    const struct {
        const char* formula;
        QString aviso;
    } casos[] = {
        // Formulas that pass every stage.
        {"", ""},
        {"   ", ""},
        {"ant+bon", ""},
        {"  ANT*1.5  ", ""},
        {"(SC+C001)*PS/100", ""},
        {"-5", ""},
        {"N-DVA-DIT", ""},
        {"ANT)+(", ""}, // only the count of parentheses is compared
        {"(ANT+(BON))", ""},
        {"(1.5)", ""},
        {"2.(ANT+1)", ""},
        {"ANT2", ""},
        {"1ANT", ""},
        {"C5", ""},
        {"C9999", ""},
        // Characters and parentheses.
        {"(-3", " PARENTESIS INCORRECTOS"},
        {"ANT + 5", "' ' NO ES VALIDO"},
        {"1,5", "',' NO ES VALIDO"},
        {"ANTÑ", "'Ñ' NO ES VALIDO"},
        {"(ANT+BON", " PARENTESIS INCORRECTOS"},
        {"(ANT*,BON)", "',' NO ES VALIDO"},
        // An operation inside each parenthesis.
        {"(ANT)*2", SinOperacion},
        {"((ANT)+1)", SinOperacion},
        {"ANT*()", SinOperacion},
        // First and last character.
        {"*ANT", "'*' INCORRECTO EN LA POSICION INICIAL"},
        {".5", "'.' INCORRECTO EN LA POSICION INICIAL"},
        {"ANT-", "'-' INCORRECTO EN LA POSICION FINAL"},
        {"ANT.", "'.' INCORRECTO EN LA POSICION FINAL"},
        // Neighbours: the first position at which a test holds, the last test that holds there.
        {"2*-3", "'*' Y '-' JUNTOS"},
        {"ANT+*2", "'+' Y '*' JUNTOS"},
        {"(-3)", "'(-' NO ES VALIDO "},
        {"(ANT+)*2", "'+)' NO ES VALIDO "},
        {"2(ANT+1)", SinSigno},
        {"(ANT+())", Vacios},
        {"(ANT+1)(BON+1)", Vacios},
        // Words.
        {"ANTS*2", palabraNoPermitida("ANTS")},
        {"L*2", palabraNoPermitida("L")},
        {"C001+X1+Y2", palabraNoPermitida("X")},
        {"2*IRPF", palabraNoPermitida("IRPF")},
    };
    for (const auto& c : casos) EXPECT_EQ(ValidaFormula(c.formula), c.aviso) << c.formula;
}

// ValidaFormula would turn a1nt into A1NT and pass it; called directly, the word check reads ant
// and refuses it.
TEST(ValidaFormula, TheWordsAreCheckedAsWrittenWithTheirDigitsLeftOut) {
    EXPECT_EQ(ValidaPalabras("C001*SC/100"), "");
    EXPECT_EQ(ValidaPalabras("a1nt"), palabraNoPermitida("ant")) << "no upper-casing of its own";
    EXPECT_EQ(ValidaPalabras("HTP*H2C"), "") << "H2C is the word HC";
}

// Operators do not end the word here: ANT+BON is two words to ValidaPalabras, but the single word
// ANTBON when typed.
TEST(PalabraTecleada, ABlankEndsTheWordTypedSinceTheLastBlank) {
    const struct {
        const char* teclas;
        QStringList avisos;
    } casos[] = {
        {"ant ", {palabraNoPermitida("ant ")}},
        {"ANT ", {}},
        {"ANT+BON ", {palabraNoPermitida("ANTBON ")}},
        {"C001 ", {}},
        {"C9.5 ", {}},
        {"FINX 2 N ", {palabraNoPermitida("FINX ")}},
        {"XY\bZ ", {palabraNoPermitida("XYZ ")}},
        {"  ", {}},
    };
    for (const auto& c : casos) {
        // A new object for each row, or letters left over from one row would join the first word
        // of the next.
        PalabraTecleada palabra;
        QStringList avisos;
        for (const char tecla : std::string(c.teclas))
            if (QString aviso = palabra.tecla(tecla); !aviso.isEmpty()) avisos << aviso;
        EXPECT_EQ(avisos, c.avisos) << c.teclas;
    }
}

} // namespace
} // namespace pactor
