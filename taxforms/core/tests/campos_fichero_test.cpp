#include "taxforms/core/campos_fichero.h"

#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace fiscarn {
namespace {

TEST(FormateaCampo, EachClassKeepsItsCharactersAndFillsToTheWidth) {
    const struct {
        const char* cadena;
        int clase;
        int longitud;
        const char* campo;
        bool enyeDos = true;
    } casos[] = {
        {"12-34 ", 1, 6, "001234"},
        {"AÑO, CAFÉ ", 2, 10, "AÑO  CAF  "},
        {"B-1234567   ", 3, 12, "0000B1234567"},
        {"Nº 12 ", 4, 6, "12    "},
        {"ñandú ÇA¥", 2, 9, " and   A¥"}, // "ñ", accents and "Ç" become blanks; code 165 stays
        {"ÑA¥", 2, 3, "ÑA ", false},      // the diskette's cleaning blanks code 165 too
        {"Ñu-ñu.", 3, 6, "000Ñuu"},
        {"ABC123XYZ", 1, 6, "000123"}, // only the first six characters are looked at
        {"abc", 5, 2, "abc"},          // another class changes nothing
    };
    for (const auto& c : casos) {
        QString cadena = QString::fromUtf8(c.cadena);
        FormateaCampo(cadena, c.clase, c.longitud, c.enyeDos);
        EXPECT_EQ(cadena, QString::fromUtf8(c.campo)) << c.cadena << " class " << c.clase;
    }
}

TEST(FormateaCampo, ATextShorterThanTheFieldRaises) {
    QString corta = "12";
    EXPECT_RAISES(FormateaCampo(corta, 1, 5), 5);
    EXPECT_EQ(corta, "12");
}

TEST(ConvierteCaracteresDos, TheTableGoesToItsDosCodesAndTheRestToItsWindowsBytes) {
    const struct {
        const char* texto;
        QByteArray bytes;
    } casos[] = {
        {"á à é è í ì ó ò ú ù", "\xA0 \xA0 \x82 \x82 \xA1 \xA1 \xA2 \xA2 \xA3 \xA3"},
        {"ü ñ Ñ Ü º ª", "\x81 \xA4 \xA5 \x9A \xA7 \xA6"},
        {"Á À É È Í Ì Ó Ò Ú Ù", "A A E E I I O O U U"},
        {"año", "a\xA4o"},
        {"ç ö € ¥", "\xE7 \xF6 \x80 \xA5"}, // outside the table: the Windows bytes
        {"ĉ", "?"},                         // not in the Windows page either
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConvierteCaracteresDos(QString::fromUtf8(c.texto)), c.bytes) << c.texto;
}

// A payee line as a writer builds it: fields by class, then the line to bytes in one step.
TEST(ConvierteCaracteresDos, ARecordLineByteByByte) {
    QString nif = "B-1234567ÑA ";
    FormateaCampo(nif, 3, 12);
    QString nombre = QString::fromUtf8("PEÑA MUÑOZ, JOSÉ   ");
    FormateaCampo(nombre, 2, 19);
    QString importe = "-1.234 ";
    FormateaCampo(importe, 1, 7);
    const QByteArray linea =
        ConvierteCaracteresDos(QStringLiteral("2190") + nif + nombre + importe + QString::fromUtf8("º"));
    const QByteArray esperada = QByteArray("2190") + "00B1234567" + "\xA5" + "A" + "PE" + "\xA5" + "A MU" +
                                "\xA5" + "OZ  JOS    " + "0001234" + "\xA7";
    ASSERT_EQ(linea.size(), 4 + 12 + 19 + 7 + 1);
    for (int i = 0; i < linea.size(); ++i) EXPECT_EQ(quint8(linea[i]), quint8(esperada[i])) << "byte " << i;
}

} // namespace
} // namespace fiscarn
