/*
 * Checks how the link bar pages, judged by the tags, texts and buttons left in ImagenesPrueba. The
 * fixture's `enlaces` fills the table and lists the first page; the tests then call Descender,
 * Ascender or CambiaBarra and compare the identifiers shown. The expected pages follow from 14
 * images, of which the fixed links take the first and the rotating ones share the rest.
 */
#include "advertising/core/barra_enlaces.h"
#include "advertising/core/tests/prueba_publicidad.h"

namespace publicidad {
namespace {

// A bar of 14 images with `fijos` fixed links and `rotativos` rotating ones ROT00, ROT01 ..., whose pictures
// are all there.
class BarraEnlacesPrueba : public PruebaPublicidad {
protected:
    void enlaces(int fijos, int rotativos) {
        estado.datos.NumEnlacesFijos = fijos;
        estado.datos.NumEnlacesRotativos = rotativos;
        for (int j = 0; j < rotativos; ++j) {
            LineaPublicidad l;
            l.Imagen = QString("rot%1.gif").arg(j);
            l.Identificador = QString("ROT%1").arg(j, 2, 10, QChar('0'));
            l.Direccion = QString("pagina%1.htm").arg(j);
            ponImagen(l.Imagen);
            estado.datos.TablaEnlaces.push_back(l);
        }
        // The window's end counts images, fixed links included, and has to be set before the first
        // listing.
        estado.datos.FinVentanaEnlaces = barra.NumeroImagenesEnlace();
        ListarImagenes(estado, barra);
    }
    // The identifiers of the images from the first rotating one on.
    QStringList rotativas() {
        QStringList ids;
        for (int i = estado.datos.NumEnlacesFijos; i < 14; ++i) ids << barra.imagenes[i].tag;
        return ids;
    }
    // Both ends are included, and the identifiers are built in the same form as in `enlaces`.
    static QStringList ids(int desde, int hasta) {
        QStringList l;
        for (int j = desde; j <= hasta; ++j) l << QString("ROT%1").arg(j, 2, 10, QChar('0'));
        return l;
    }

    ImagenesPrueba barra;
};

TEST_F(BarraEnlacesPrueba, TheButtonsPageThroughTwentyRotatingLinks) {
    enlaces(0, 20);
    EXPECT_EQ(rotativas(), ids(0, 13));
    EXPECT_EQ(barra.botones, std::make_pair(false, true));
    Descender(estado, barra);
    // A whole page down would start at ROT14 and leave images without a link. The window stops
    // where the last link fills the last image: 20 - 14 = 6.
    EXPECT_EQ(rotativas(), ids(6, 19));
    EXPECT_EQ(barra.imagenes[0].segundoTexto, "pagina6.htm");
    EXPECT_EQ(barra.botones, std::make_pair(true, false));
    Descender(estado, barra);
    EXPECT_EQ(rotativas(), ids(6, 19)) << "no further than the last link";
    Ascender(estado, barra);
    EXPECT_EQ(rotativas(), ids(0, 13));
    EXPECT_EQ(barra.botones, std::make_pair(false, true));
}

TEST_F(BarraEnlacesPrueba, FixedLinksStayWhileTheRestPagesBothWays) {
    // The fixed links get their tags by hand, as `enlaces` puts only rotating ones in the table;
    // paging must leave these two alone.
    barra.imagenes[0].tag = "FIJ1";
    barra.imagenes[1].tag = "FIJ2";
    enlaces(2, 20);
    EXPECT_EQ(rotativas(), ids(0, 11));
    Descender(estado, barra);
    // Two fixed links leave 12 images, so the last page starts at 20 - 12 = 8.
    EXPECT_EQ(rotativas(), ids(8, 19));
    EXPECT_EQ(barra.botones, std::make_pair(true, false));
    Ascender(estado, barra);
    Descender(estado, barra);
    Descender(estado, barra);
    EXPECT_EQ(rotativas(), ids(8, 19));
    EXPECT_EQ(barra.imagenes[0].tag, "FIJ1");
    EXPECT_EQ(barra.imagenes[1].tag, "FIJ2");

    // `enlaces` adds to the table, which would otherwise hold 50 links instead of 30.
    estado.datos = {};
    barra = ImagenesPrueba();
    enlaces(2, 30);
    Descender(estado, barra);
    // The second page of 12 ends at ROT23 and six links remain below it, so both directions are
    // open.
    EXPECT_EQ(rotativas(), ids(12, 23));
    EXPECT_EQ(barra.botones, std::make_pair(true, true)) << "a page in the middle shows both buttons";
}

TEST_F(BarraEnlacesPrueba, TheBarPagesItselfEveryFiveMinutesDownAndBackUp) {
    enlaces(0, 30);
    PaginacionBarra paginacion;
    // The tag is noted after 299 ticks, so a page turned too early would leave the 300th without a
    // change and fail.
    const auto pagina = [&] {
        for (int tick = 0; tick < 299; ++tick) CambiaBarra(estado, barra, paginacion);
        const QString antes = barra.imagenes[0].tag;
        CambiaBarra(estado, barra, paginacion);
        EXPECT_NE(barra.imagenes[0].tag, antes) << "paged at the 300th tick";
        return barra.imagenes[0].tag;
    };
    // With 30 links the pages start at 0, 14 and 16, the last being 30 - 14. The way back goes
    // from 16 to 2 and then 0, where the direction turns again.
    EXPECT_EQ(pagina(), "ROT14");
    EXPECT_EQ(pagina(), "ROT16") << "the last page";
    EXPECT_EQ(pagina(), "ROT02");
    EXPECT_EQ(pagina(), "ROT00");
    EXPECT_EQ(pagina(), "ROT14");
}

TEST_F(BarraEnlacesPrueba, ABarWhereEveryLinkFitsNeverMoves) {
    // 3 + 11 fills the 14 images exactly, the largest number that needs no paging.
    enlaces(3, 11);
    EXPECT_EQ(barra.botones, std::make_pair(false, false));
    PaginacionBarra paginacion;
    // Long enough for three page turns, had there been anything to page.
    for (int tick = 0; tick < 1000; ++tick) CambiaBarra(estado, barra, paginacion);
    EXPECT_EQ(rotativas(), ids(0, 10));
    EXPECT_EQ(estado.datos.FinVentanaEnlaces, 14);
}

TEST_F(BarraEnlacesPrueba, ALinkThatCannotShowIsPassedOver) {
    enlaces(0, 16);
    // One page down the window covers ROT02 to ROT15. The path out of the folder is refused for
    // ROT15, so image 13 keeps ROT13 from the first page while image 12 moves on to ROT14.
    estado.datos.TablaEnlaces[15].Imagen = "../fuera.gif";
    Descender(estado, barra);
    EXPECT_EQ(barra.imagenes[13].tag, "ROT13") << "the image keeps what it had";
    EXPECT_EQ(barra.imagenes[12].tag, "ROT14");
}

} // namespace
} // namespace publicidad
