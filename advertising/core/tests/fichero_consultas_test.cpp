#include "advertising/core/fichero_consultas.h"
#include "advertising/core/tests/prueba_publicidad.h"
#include "platform/files/file_steps.h"
#include "testkit/raised_error.h"

#include <QDir>

namespace publicidad {
namespace {

class FicheroConsultas : public PruebaPublicidad {
protected:
    FicheroConsultas() { ahora = {QDate(2001, 3, 5), QTime(9, 7)}; }
};

TEST_F(FicheroConsultas, AFirstSaveMakesTheFileAndASecondKeepsItsCreation) {
    EXPECT_EQ(LeerConsultas(estado, "05"), "");
    EXPECT_EQ(GrabarConsultas(estado, "05", "Necesito ayuda con las nóminas de marzo"), "1");
    EXPECT_TRUE(lee("CONSUL05.DAT") == Esperado("CONSUL05_primera.DAT"));
    EXPECT_EQ(LeerConsultas(estado, "05"), "Necesito ayuda con las nóminas de marzo");

    ahora = {QDate(2001, 3, 6), QTime(18, 30)};
    EXPECT_EQ(GrabarConsultas(estado, "05", "Otra consulta"), "1");
    EXPECT_TRUE(lee("CONSUL05.DAT") == Esperado("CONSUL05_segunda.DAT"))
        << "creation and reserved bytes kept, the shorter text leaving nothing of the longer";
    EXPECT_EQ(GrabarConsultas(estado, "05", "   Otra consulta"), "1");
    EXPECT_EQ(LeerConsultas(estado, "05"), "Otra consulta") << "leading blanks are lost";
}

TEST_F(FicheroConsultas, TheTextIsCutAtItsFieldAndTheFileNamedByTheCodeGiven) {
    const QString larga = QString(2999, 'a') + "bcdef";
    EXPECT_EQ(GrabarConsultas(estado, "07", larga), "1");
    const QByteArray bytes = lee("CONSUL07.DAT");
    ASSERT_EQ(bytes.size(), 9000);
    EXPECT_EQ(bytes.left(2), "05") << "the running component's code, not the one naming the file";
    EXPECT_EQ(LeerConsultas(estado, "07"), QString(2999, 'a') + "b");
    EXPECT_FALSE(existe("CONSUL05.DAT"));
    EXPECT_EQ(GrabarConsultas(estado, "05", ""), "1");
    EXPECT_EQ(LeerConsultas(estado, "05"), "");
}

TEST_F(FicheroConsultas, ErrorsAreAnsweredAsTextAndRaisedToTheWindow) {
    QDir().mkpath(ruta("CONSUL05.DAT"));
    EXPECT_TRUE(LeerConsultas(estado, "05").startsWith("75 ")) << LeerConsultas(estado, "05").toStdString();
    EXPECT_RAISES(LeeConsulta(estado, "05"), 75);
    EXPECT_TRUE(GrabarConsultas(estado, "05", "x").startsWith("75 "));
    EXPECT_EQ(GrabarConsultas(estado, "../fuera", "x").left(3), "52 ");

    // Before the start there is no banner folder: no file is named from the current folder.
    EstadoPublicidad parado;
    EXPECT_EQ(LeerConsultas(parado, "05"), "76 No se ha encontrado la ruta de acceso");
    EXPECT_EQ(GrabarConsultas(parado, "05", "x"), "76 No se ha encontrado la ruta de acceso");
    EXPECT_FALSE(QFileInfo::exists("CONSUL05.DAT"));
}

TEST_F(FicheroConsultas, ASaveStoppedAtAnyStepLeavesTheOldFileOrTheNew) {
    static int pasos;
    static int falla;
    for (falla = 1;; ++falla) {
        SCOPED_TRACE(falla);
        escribe("CONSUL05.DAT", Esperado("CONSUL05_primera.DAT"));
        ahora = {QDate(2001, 3, 6), QTime(18, 30)};
        pasos = 0;
        files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
        const QString resultado = GrabarConsultas(estado, "05", "Otra consulta");
        files::setFileStepWatcher(nullptr);
        const QByteArray fichero = lee("CONSUL05.DAT");
        if (resultado == "1")
            EXPECT_TRUE(fichero == Esperado("CONSUL05_segunda.DAT"));
        else
            EXPECT_TRUE(fichero == Esperado("CONSUL05_primera.DAT") ||
                        fichero == Esperado("CONSUL05_segunda.DAT"));
        EXPECT_EQ(QDir(ruta("")).entryList(QDir::Files | QDir::Hidden).size(), 1) << "nothing left beside it";
        if (pasos < falla) break;
        ASSERT_LT(falla, 10);
    }
    EXPECT_GT(falla, 1);
}

} // namespace
} // namespace publicidad
