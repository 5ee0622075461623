#include "advertising/core/favoritos.h"
#include "advertising/core/tests/prueba_publicidad.h"
#include "platform/files/file_steps.h"

#include <QDir>
#include <gtest/gtest.h>

namespace publicidad {
namespace {

QString Favorito(int n) {
    const QString numero = QString::number(n);
    return ("FAV" + numero).leftJustified(20) + ("fav" + numero + ".gif").leftJustified(50) +
           (" http://favorito" + numero + ".example").leftJustified(250) +
           ("Favorito " + numero).leftJustified(250);
}

class Favoritos : public PruebaPublicidad {
protected:
    Favoritos() {
        for (int n = 1; n <= 7; ++n) ponImagen(QStringLiteral("fav%1.gif").arg(n));
    }
    void ponFavoritos(int lineas) {
        QStringList favoritos;
        for (int n = 1; n <= lineas; ++n) favoritos << Favorito(n);
        escribeCifrado("favor05.dat", favoritos);
    }

    ImagenesPrueba imagenes{5};
};

TEST_F(Favoritos, TheFirstFiveLinesFillTheImages) {
    ponFavoritos(7);
    ASSERT_EQ(CargarFavoritos(estado, imagenes), "1");
    ASSERT_EQ(imagenes.imagenes.size(), 5u);
    const ImagenPrueba& primera = imagenes.imagenes[0];
    EXPECT_EQ(primera.imagen, "fav1.gif");
    EXPECT_EQ(primera.tag, "http://favorito1.example");
    EXPECT_EQ(primera.toolTip, "Favorito 1");
    EXPECT_EQ(primera.segundoTexto, "FAV1");
    EXPECT_EQ(imagenes.imagenes[4].segundoTexto, "FAV5");

    ponFavoritos(3);
    ASSERT_EQ(CargarFavoritos(estado, imagenes), "1");
    EXPECT_EQ(imagenes.imagenes[2].segundoTexto, "FAV3");
    EXPECT_EQ(imagenes.imagenes[3].segundoTexto, "FAV4") << "left as it was";
}

TEST_F(Favoritos, WithoutTheFileNothingIsTouchedAndABadPictureEndsTheFilling) {
    EXPECT_EQ(CargarFavoritos(estado, imagenes), "0");
    EXPECT_TRUE(imagenes.imagenes.empty());

    ponFavoritos(5);
    QFile::remove(ruta("fav3.gif"));
    EXPECT_TRUE(CargarFavoritos(estado, imagenes).startsWith("53 "));
    EXPECT_EQ(imagenes.imagenes.size(), 2u);

    ponNoImagen("fav3.gif");
    EXPECT_TRUE(CargarFavoritos(estado, imagenes).startsWith("481 "));
    EXPECT_EQ(imagenes.imagenes.size(), 2u);
}

TEST_F(Favoritos, AClickCountsInTheFirstLineOfTheLinkAndKeepsEveryOtherByte) {
    const struct {
        const char* identificador;
        const char* despues;
    } casos[] = {
        {"FAV01", "allfavor05_FAV01.dat"}, {" FAV03 ", "allfavor05_FAV03.dat"},
        {"FAV02", "allfavor05.dat"}, // its count stands at 99999
        {"fav01", "allfavor05.dat"},       {"FAV04", "allfavor05.dat"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.identificador);
        escribe("allfavor05.dat", Esperado("allfavor05.dat"));
        SumarVisita(estado, c.identificador);
        EXPECT_EQ(lee("allfavor05.dat"), Esperado(c.despues));
    }
}

TEST_F(Favoritos, OnlyTheFirstOfTwoLinesIsCountedAndAShortOneIsLeftAlone) {
    const QString linea = QString("FAV").leftJustified(20) + "3    " + QString(10, '0');
    const QString contada = QString("FAV").leftJustified(20) + "4    " + QString(10, '0');
    escribeCifrado("esperado.dat", {contada, linea, "FAV"});
    escribeCifrado("allfavor05.dat", {linea, linea, "FAV"});
    SumarVisita(estado, "FAV");
    EXPECT_EQ(lee("allfavor05.dat"), lee("esperado.dat"));

    escribeCifrado("allfavor05.dat", {"FAV  12345"});
    const QByteArray corta = lee("allfavor05.dat");
    SumarVisita(estado, "FAV");
    EXPECT_EQ(lee("allfavor05.dat"), corta);
}

TEST_F(Favoritos, AClickWithoutTheFileLeavesNoFile) {
    SumarVisita(estado, "FAV01");
    EXPECT_FALSE(existe("allfavor05.dat"));
}

TEST_F(Favoritos, AClickStoppedAtAnyStepLeavesTheOldFileOrTheNewOne) {
    static int pasos;
    static int falla;
    for (falla = 1;; ++falla) {
        SCOPED_TRACE(falla);
        escribe("allfavor05.dat", Esperado("allfavor05.dat"));
        pasos = 0;
        files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
        SumarVisita(estado, "FAV01");
        files::setFileStepWatcher(nullptr);
        const QByteArray ahora = lee("allfavor05.dat");
        EXPECT_TRUE(ahora == Esperado("allfavor05.dat") || ahora == Esperado("allfavor05_FAV01.dat"));
        EXPECT_EQ(QDir(ruta("")).entryList(QDir::Files | QDir::Hidden).filter("allfavor").size(), 1);
        if (pasos < falla) break;
        ASSERT_LT(falla, 20);
    }
    EXPECT_GT(falla, 2);
    EXPECT_EQ(lee("allfavor05.dat"), Esperado("allfavor05_FAV01.dat"));
}

} // namespace
} // namespace publicidad
