/*
 * Pins the exact text the field shapers give for typed, empty and overlong input. Each table pairs
 * an input with the full field expected, fill included, so a change of width, fill or filter shows
 * at once.
 */
#include "documents/red/texto_red.h"

#include <gtest/gtest.h>

namespace red {
namespace {

TEST(TextoRed, CleanedTextTakesTheMessagesLettersAndItsWidth) {
    const struct {
        QString texto;
        int ancho;
        QString escrito;
    } casos[] = {
        {"MUÑOZ", 8, "MU{OZ   "},
        {"muñoz Çç", 8, "mu|oz }~"},
        {"Sáez Pérez Díaz Ló Mú", 21, "Saez Perez Diaz Lo Mu"},
        {"Mª Nº", 5, "M. N."},
        // The Windows characters of the DOS letters' bytes, as texts brought from DOS hold them.
        {"MU\u00A5OZ", 5, "MU{OZ"},
        {"O'Brien \"x\" 50%", 15, "O'Brien \"x\" 50%"},
        // Upper-case accents, typed braces, the at sign and what lies past "z" are not the message's.
        {"ÁLVARO {a}@#$~", 14, "?LVARO ?a?????"},
        {"TALLERES ZUBIRI, S.L.", 8, "TALLERES"},
        {"", 3, "   "},
    };
    for (const auto& c : casos) EXPECT_EQ(LIMPIA(c.texto, c.ancho), c.escrito) << c.texto.toStdString();
}

// The cut comes first, so separators use up width: "28/12345678/01" cut to 12 loses its final 01,
// its ten remaining digits get two zeros, and the result is 002812345678. A point is kept, as in
// "001.5", while a comma is dropped, so "0,5" becomes "050".
TEST(TextoRed, FilledDigitsAreCutToTheWidthBeforeTheyAreFiltered) {
    const struct {
        QString texto;
        int ancho;
        Relleno tipo;
        QString escrito;
    } casos[] = {
        {"1", 2, Relleno::CerosIzquierda, "01"},
        {"", 1, Relleno::CerosIzquierda, "0"},
        {"28/12345678/01", 12, Relleno::CerosIzquierda, "002812345678"},
        {"1.5", 5, Relleno::CerosIzquierda, "001.5"},
        {"abc", 3, Relleno::CerosIzquierda, "000"},
        {"50", 3, Relleno::CerosDerecha, "500"},
        {"", 3, Relleno::CerosDerecha, "000"},
        {"0,5", 3, Relleno::CerosDerecha, "050"},
        {"12345", 3, Relleno::CerosDerecha, "123"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RELLENA(c.texto, c.ancho, c.tipo), c.escrito) << c.texto.toStdString() << " " << c.ancho;
}

// Separators count towards the 14 characters although they are dropped: "1234567890123-45" is cut
// after the hyphen, which leaves 13 digits and one zero in front.
TEST(TextoRed, TheDocumentKeepsLettersDigitsAndEnye) {
    const std::pair<QString, QString> casos[] = {
        {"12.345.678-z", "0000012345678Z"},
        {"x-1234567-l", "00000X1234567L"},
        {"ñ12345678", "00000Ñ12345678"},
        // Only its first 14 characters count.
        {"1234567890123-45", "01234567890123"},
        {"", "00000000000000"},
    };
    for (const auto& [texto, escrito] : casos)
        EXPECT_EQ(DocumentoIdentidad(texto), escrito) << texto.toStdString();
}

} // namespace
} // namespace red
