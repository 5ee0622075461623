// A record line of the tax files is counted in the bytes it is written in: a character outside the Basic
// Multilingual Plane (two UTF-16 units, one "?" in the file) takes one byte of its field, so the fields after
// it stay at their positions; a number read from a text reads the whole text.
#include "taxforms/modelo190/linea_190.h"

#include "taxforms/core/campos_fichero.h"

#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace modelo190 {
namespace {

// The field a text takes, in the bytes of the file, with the mark "|" after it: the mark stands at the
// field's width whatever the text.
TEST(Linea190, EachTextFieldTakesItsWidthInBytes) {
    const QString cara = QStringLiteral("\U0001F600");
    const struct {
        const char* caso;
        std::function<void(Linea190&)> campo;
        QByteArray bytes;
    } casos[] = {
        {"as it stands", [&](Linea190& l) { l.texto("Calle " + cara + " 7", 10); }, "Calle ? 7 |"},
        {"cut to its width", [&](Linea190& l) { l.texto(cara + "abcdef", 4); }, "?abc|"},
        {"a name, the character a blank", [&](Linea190& l) { l.nombre("Ana " + cara + "Sol", 10); },
         "ANA  SOL  |"},
        {"an identifier drops it", [&](Linea190& l) { l.nif("1234" + cara + "5678Z"); }, "12345678Z|"},
        {"digits drop it", [&](Linea190& l) { l.digitos(cara + "12", 5); }, "00012|"},
        {"another character outside the page", [&](Linea190& l) { l.texto(QStringLiteral("\u0100b"), 3); },
         "?b |"},
    };
    for (const auto& c : casos) {
        Linea190 linea(QStringLiteral("Prueba"), Soporte::Disquete);
        c.campo(linea);
        linea.fijo(QStringLiteral("|"));
        EXPECT_EQ(fiscarn::ConvierteCaracteresDos(linea.termina(int(c.bytes.size()))), c.bytes) << c.caso;
    }
}

// A line whose bytes are not its record's length is refused naming whose it is.
TEST(Linea190, ALineOfAnotherLengthInBytesIsRefused) {
    Linea190 linea(QStringLiteral("Perceptor 1"), Soporte::Disquete);
    linea.fijo(QStringLiteral("ab\U0001F600"));
    try {
        linea.termina(4);
        ADD_FAILURE() << "four characters of three bytes taken";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 5);
        EXPECT_EQ(error.description(), "Perceptor 1: el registro tiene 3 bytes en lugar de 4.");
    }
    EXPECT_EQ(linea.termina(3), QStringLiteral("ab\U0001F600"));
}

// The whole text is the number: one wider than the field is refused, a decimal rounds half away from zero.
TEST(Linea190, ANumberFromATextReadsTheWholeText) {
    const struct {
        const char* texto;
        int ancho;
        const char* cifras; // nullptr: refused with 6
    } casos[] = {
        {"123", 2, nullptr}, {"1,5", 1, "2"}, {"1,4", 1, "1"},
        {"", 2, "00"},       {"12", 2, "12"}, {"2002", 4, "2002"},
    };
    for (const auto& c : casos) {
        Linea190 linea(QStringLiteral("Perceptor 1"), Soporte::Disquete);
        if (!c.cifras) {
            EXPECT_RAISES(linea.cifras(QString::fromLatin1(c.texto), c.ancho, "la provincia"), 6) << c.texto;
            continue;
        }
        linea.cifras(QString::fromLatin1(c.texto), c.ancho, "la provincia");
        EXPECT_EQ(linea.termina(c.ancho), QString::fromLatin1(c.cifras)) << c.texto;
    }
}

} // namespace
} // namespace modelo190
