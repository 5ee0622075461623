#include "advertising/core/encriptacion.h"
#include "advertising/core/tests/prueba_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/text_file.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace publicidad {
namespace {

using files::CodePage;

QString Texto(const QByteArray& bytes) {
    return files::decode(bytes, CodePage::Cp1252);
}

TEST(Encripta, ShiftsEachCodeByItsKeyCharacterModulo255) {
    const struct {
        const char* caso;
        QByteArray texto;
        QByteArray clave;
        QByteArray cifrado;
    } casos[] = {
        {"empty text", "", "abc", ""},
        {"printable codes never wrap", "AB", "!#", "be"},
        {"the key starts again after its last character", "AAAAA", "\x01\x02", "BCBCB"},
        {"a sum of 255 or more wraps", "\xF0\xFF", "\x10\x01", "\x01\x01"},
        {"a high code can become a line end", "\xE2\xDF", "**", "\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(files::encode(Encripta(Texto(c.texto), Texto(c.clave)), CodePage::Cp1252), c.cifrado);
    }
}

TEST(Encripta, RestoresEveryCodeButTheLastWhichComesBackAsZero) {
    QByteArray todos;
    for (int codigo = 0; codigo < 256; ++codigo) todos += static_cast<char>(codigo);
    const QString restaurado = Desencripta(Encripta(Texto(todos), kClavePrueba), kClavePrueba);
    QByteArray esperado = todos;
    esperado[255] = 0;
    EXPECT_EQ(files::encode(restaurado, CodePage::Cp1252), esperado);
}

TEST(Encripta, TheHandMadeLineAndItsPlainText) {
    const QByteArray cifrada = Esperado("linea.dat");
    const QString plana = Texto(Esperado("linea.txt"));
    EXPECT_EQ(files::encode(Encripta(plana, kClavePrueba), CodePage::Cp1252), cifrada);
    EXPECT_EQ(Desencripta(Texto(cifrada), kClavePrueba), plana);
    // Its lone CR and LF are no line ends of the component's files.
    EXPECT_EQ(files::decodeLines(cifrada + "\r\n", CodePage::Cp1252, files::LineEnds::CrLf).size(), 1);
}

class ClaveComponente : public testing::Test {
protected:
    testkit::TempProgramFolder carpeta;
};

TEST_F(ClaveComponente, AnEmptyKeyIsTheOneOfTheSettingsFile) {
    carpeta.writeFile("publicidad.ini", "[Publicidad]\r\nclave=" + kClavePrueba.toLatin1() + "\r\n");
    EXPECT_EQ(ClavePublicidad(), kClavePrueba);
    EXPECT_EQ(Encripta("Oferta", QString()), Encripta("Oferta", kClavePrueba));
    EXPECT_EQ(Desencripta(Encripta("Oferta", kClavePrueba), QString()), "Oferta");
}

TEST_F(ClaveComponente, AKeyMayHoldAnyPrintableCharacter) {
    carpeta.writeFile("Publicidad.ini", "Clave= ;,\"=#[x] \r\n");
    EXPECT_EQ(ClavePublicidad(), " ;,\"=#[x] ");
}

TEST_F(ClaveComponente, WithoutTheFileOrTheKeyNothingIsScrambled) {
    EXPECT_RAISES(Encripta("Oferta", QString()), 53);
    carpeta.writeFile("Publicidad.ini", "[Publicidad]\r\nClave=\r\n");
    EXPECT_RAISES(ClavePublicidad(), 5);
}

} // namespace
} // namespace publicidad
