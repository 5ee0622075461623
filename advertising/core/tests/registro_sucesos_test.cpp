/*
 * Checks the event log and the banner counter files byte for byte, and the retrying of refused
 * file access. The logging tests call the registering functions on the fixture's state, whose
 * clock dates the lines, and then read IMPACT05.DAT or oferta.D05 back. One test makes file steps
 * fail in turn to see what a stopped write leaves behind.
 */
#include "advertising/core/encriptacion.h"
#include "advertising/core/ficheros_publicidad.h"
#include "advertising/core/registro_sucesos.h"
#include "advertising/core/tests/prueba_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/file_steps.h"
#include "platform/files/text_file.h"
#include "testkit/raised_error.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace publicidad {
namespace {

class RegistroSucesos : public PruebaPublicidad {
protected:
    // The event lines after the first, unscrambled.
    QStringList sucesos() const {
        QStringList lineas =
            files::decodeLines(lee("IMPACT05.DAT"), files::CodePage::Cp1252, files::LineEnds::CrLf);
        // The first line is 24 plain blanks and is not scrambled, so it is taken off before the
        // decryption. isEmpty is tested first because takeFirst needs an element.
        if (lineas.isEmpty() || lineas.takeFirst() != QString(24, ' '))
            ADD_FAILURE() << "no first line of blanks";
        for (QString& linea : lineas) linea = Desencripta(linea, kClavePrueba);
        return lineas;
    }
};

TEST_F(RegistroSucesos, AnImpressionIsLoggedAndCounted) {
    escribe("oferta.D05", Esperado("oferta_antes.D05"));
    RegistraImpresion(estado, "  oferta.gif  ", "BAN01");
    EXPECT_EQ(lee("IMPACT05.DAT"), Esperado("IMPACT05.DAT"));
    EXPECT_EQ(lee("oferta.D05"), Esperado("oferta_impresion.D05"));
}

TEST_F(RegistroSucesos, AClickOnTheBannerLogsTheClickThenTheImpression) {
    RegistraPulsacion(estado, "BAN01");
    ahora = ahora.addSecs(60);
    RegistraImpresion(estado, "oferta.gif", "BAN01");
    RegistraEnlace(estado, "ENLACE_CON_UN_NOMBRE_LARGO");
    RegistraEnlace(estado, "E1");
    // An unscrambled line is the day, month, year, hour and minute in 12 characters, an identifier
    // filled or cut to 20, and one digit: 2 for a click, 3 for an impression, 1 for a link.
    // ENLACE_CON_UN_NOMBRE_LARGO therefore loses _LARGO.
    EXPECT_EQ(sucesos(),
              (QStringList{"010220010930BAN01               2", "010220010931BAN01               3",
                           "010220010931ENLACE_CON_UN_NOMBRE1", "010220010931E1                  1"}));
    // A missing counter file starts from nothing; only the ten bytes of the counts are written.
    EXPECT_EQ(lee("oferta.D05"), "1    1    ");
}

TEST_F(RegistroSucesos, AnIdentifierWithAnEnyeWritesItsShiftedByte) {
    RegistraEnlace(estado, "Año");
    // The first line takes 26 bytes, 24 blanks and CR LF, and the date and time 12 more, so the
    // identifier starts at byte 38.
    const QByteArray lineas = lee("IMPACT05.DAT");
    // A, ñ and o under the key's characters 13 to 15, "*", "C" and "l": 65 + 42, 241 + 67 - 255, 111 + 108.
    EXPECT_EQ(lineas.mid(26 + 12, 3), QByteArray("k5\xDB"));
    EXPECT_EQ(sucesos(), QStringList{QStringLiteral("010220010930Año                 1")});
}

TEST_F(RegistroSucesos, CountsStopAtTheLargestFiveDigitNumber) {
    // The two counts are 99998 and 99999: the first can still rise by one, the second is already
    // at its limit. The second impression changes neither.
    escribe("oferta.D05", "9999899999\r\n");
    RegistraImpresion(estado, "oferta.gif", "BAN01");
    EXPECT_EQ(lee("oferta.D05"), "9999999999\r\n");
    RegistraImpresion(estado, "oferta.gif", "BAN01");
    EXPECT_EQ(lee("oferta.D05"), "9999999999\r\n");
}

TEST_F(RegistroSucesos, WhatCannotBeWrittenIsLostWithoutAWord) {
    // What stands where the log goes is no file; the count still goes on.
    QDir().mkpath(ruta("IMPACT05.DAT"));
    RegistraImpresion(estado, "oferta.gif", "BAN01");
    EXPECT_EQ(lee("oferta.D05"), "1    1    ");
    estado.CarpetaBanner = carpeta.path("no_existe/");
    RegistraImpresion(estado, "oferta.gif", "BAN01");
    EXPECT_FALSE(carpeta.exists("no_existe"));
}

TEST_F(RegistroSucesos, AnImpressionStoppedAtAnyStepLeavesEachFileOldOrNew) {
    static int pasos;
    static int falla;
    const QByteArray cabecera = QByteArray(24, ' ') + "\r\n";
    for (falla = 1;; ++falla) {
        SCOPED_TRACE(falla);
        QFile::remove(ruta("IMPACT05.DAT"));
        escribe("oferta.D05", Esperado("oferta_antes.D05"));
        pasos = 0;
        files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
        RegistraImpresion(estado, "oferta.gif", "BAN01");
        files::setFileStepWatcher(nullptr);
        const QByteArray log = lee("IMPACT05.DAT");
        EXPECT_TRUE(log.isEmpty() || log == cabecera || log == Esperado("IMPACT05.DAT"));
        const QByteArray contador = lee("oferta.D05");
        EXPECT_TRUE(contador == Esperado("oferta_antes.D05") || contador == Esperado("oferta_impresion.D05"));
        // Hidden files are listed as well, so a temporary copy left behind would raise the number.
        EXPECT_EQ(QDir(ruta("")).entryList(QDir::Files | QDir::Hidden).size(), log.isEmpty() ? 1 : 2);
        // Fewer steps than falla means that nothing was stopped in this round and each step has
        // had its turn. The limit of 20 keeps the loop from running for ever.
        if (pasos < falla) break;
        ASSERT_LT(falla, 20);
    }
    EXPECT_GT(falla, 3) << "the log's creation and the count's rewrite were each stopped";
}

TEST(ConAccesoNormal, AnAccessErrorIsTriedThreeTimesMakingTheFileWritable) {
    testkit::TempProgramFolder carpeta;
    const QString ruta = carpeta.writeFile("solo_lectura.dat", "x");
    QFile::setPermissions(ruta, QFile::ReadOwner);
    const struct {
        int error;
        int fallos;
        int intentos;
        int resultado;
    } casos[] = {{70, 2, 3, 0}, {75, 1, 2, 0}, {70, 5, 3, 70}, {53, 5, 1, 53}};
    // Errors 70 and 75 are tried again, up to three attempts: two failures end in success at the
    // third, five leave error 70 raised. Error 53 is raised at the first attempt.
    for (const auto& c : casos) {
        int intentos = 0;
        const int resultado = testkit::raisedError([&] {
            ConAccesoNormal(ruta, [&] {
                if (++intentos <= c.fallos) rt::raise(c.error);
            });
        });
        EXPECT_EQ(intentos, c.intentos) << c.error << " " << c.fallos;
        EXPECT_EQ(resultado, c.resultado) << c.error << " " << c.fallos;
    }
    EXPECT_TRUE(QFile::permissions(ruta) & QFile::WriteOwner);
}

} // namespace
} // namespace publicidad
