/*
 * Fires clicks on the hidden window's controls and checks what they show, open and log, with the
 * link bar, the favourites or the distributor's text placed in a host window. Web addresses end in
 * the list testkit records, and pages of the banner folder in a window caught by InterceptModal.
 * The link bar has 14 images: the fixed links keep the first two and the other twelve show a page
 * of the twenty rotating ones, followed here by their tags.
 */
#include "advertising/core/encriptacion.h"
#include "advertising/core/ficheros_publicidad.h"
#include "platform/files/text_file.h"
#include "advertising/publicidad/tests/prueba_componente.h"
#include "platform/forms/animated_picture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "testkit/desktop_recorder.h"

#include <QFileInfo>

namespace publicidad {
namespace {

// The component with one banner, two fixed links and twenty rotating ones ROT00 ... ROT19, its link bar
// shown in a window of the program.
class Pulsaciones : public PruebaComponente {
protected:
    Pulsaciones() {
        testkit::desktopAddresses().clear();
        imagen("uno.png");
        carpeta.writeFile("banner/uno.htm", "<html><head><title>Uno</title></head></html>");
        QList<LineaPublicidad> todas{Banner("uno.png", "BAN01", "uno.htm")};
        for (const char* fijo : {"FIJ1", "FIJ2"}) {
            imagen(QString::fromLatin1(fijo) + ".png");
            todas << Enlace(QString::fromLatin1(fijo) + ".png", fijo, "www.vantrel.es/" + QString(fijo));
        }
        for (int j = 0; j < 20; ++j) {
            const QString id = QString("ROT%1").arg(j, 2, 10, QChar('0'));
            imagen(id + ".png");
            // Mode r makes these rotate; the two links above keep Enlace's default f and stay
            // fixed.
            todas << Enlace(id + ".png", id, "www.vantrel.es/" + id, "r");
        }
        datos(todas);
        inicia();
        ventana.activa();
        // Comes after inicia, since a stopped component ignores the call.
        publicidad.MostrarBarra(ManejadorDe(&ventana), 0, 0);
    }

    QStringList etiquetas() const {
        QStringList tags;
        for (int i = 0; i < 14; ++i) tags << oculta().Enlaces().imagen(i).Tag();
        return tags;
    }
    // The tags expected when the page starts at the rotating link `desde`: rotativas(8) is FIJ1,
    // FIJ2 and ROT08 to ROT19.
    static QStringList rotativas(int desde) {
        QStringList tags{"FIJ1", "FIJ2"};
        for (int j = desde; j < desde + 12; ++j) tags << QString("ROT%1").arg(j, 2, 10, QChar('0'));
        return tags;
    }
    // Whether Ascender and Descender are visible, in that order.
    std::pair<bool, bool> botones() const {
        return {oculta().control("Ascender").Visible(), oculta().control("Descender").Visible()};
    }
    // The default index -1 is for controls that do not belong to an array.
    void pulsa(const char* nombre, int indice = -1) const {
        oculta().control(QString::fromLatin1(nombre), indice).fire(forms::Evento::Click);
    }
    bool rotando() const { return oculta().control("tmrActualizar").Enabled(); }

    Anfitriona ventana{"Ventana"};
};

TEST_F(Pulsaciones, TheLinkBarInAWindowPagesItsRotatingLinksAndKeepsTheFixedOnes) {
    EXPECT_EQ(oculta().Barra().parentWidget(), &ventana);
    EXPECT_TRUE(oculta().Barra().isVisible());
    EXPECT_EQ(etiquetas(), rotativas(0));
    EXPECT_EQ(botones(), std::make_pair(false, true));
    pulsa("Descender");
    // Twenty links in twelve places: the second page starts at 20 - 12 = 8, not at 12. It stays
    // full and repeats ROT08 to ROT11 of the first.
    EXPECT_EQ(etiquetas(), rotativas(8));
    // A button shows only while there are links left in its direction: on the first page just
    // Descender, on the last just Ascender.
    EXPECT_EQ(botones(), std::make_pair(true, false));
    pulsa("Ascender");
    EXPECT_EQ(etiquetas(), rotativas(0));

    // The bar's own paging: once at the 300th tick.
    for (int t = 0; t < 299; ++t) tic("tmrCambiarBarra");
    // 299 ticks leave the page alone, so the count and not the single tick turns it.
    EXPECT_EQ(etiquetas(), rotativas(0));
    tic("tmrCambiarBarra");
    EXPECT_EQ(etiquetas(), rotativas(8));

    publicidad.OcultarBarra();
    EXPECT_EQ(oculta().Barra().parentWidget(), &oculta());

    // A window destroyed while it holds the bar leaves it at home.
    {
        Anfitriona fugaz("Fugaz");
        publicidad.MostrarBarra(ManejadorDe(&fugaz), 0, 0);
        ASSERT_EQ(oculta().Barra().parentWidget(), &fugaz);
    }
    EXPECT_EQ(oculta().Barra().parentWidget(), &oculta());
    // Neither the hiding nor the lost window turned the page back.
    EXPECT_EQ(etiquetas(), rotativas(8));
}

TEST_F(Pulsaciones, ALinkClickedIsLoggedCountedAndOpened) {
    pulsa("Descender");
    // On the second page image 2 holds ROT08, so image 5 holds ROT08 + 3.
    pulsa("ImagenWeb", 5); // ROT11
    pulsa("ImagenWeb", 0);
    EXPECT_EQ(testkit::desktopAddresses(),
              (QList<QUrl>{QUrl("http://www.vantrel.es/ROT11"), QUrl("http://www.vantrel.es/FIJ1")}));
    EXPECT_TRUE(carpeta.exists("banner/" + FicheroImpactos("05")));
    EXPECT_TRUE(rotando());

    // An image without a link ignores the click.
    oculta().Enlaces().PonTextos(13, "  ", "", "www.vantrel.es/nada");
    // The blank tag is what marks an image without a link: the address in its second text is not
    // opened.
    pulsa("ImagenWeb", 13);
    EXPECT_EQ(testkit::desktopAddresses().size(), 2);
}

TEST_F(Pulsaciones, TheBannerClickedOpensItsPageWithTheRotationHeldAndLeavesTheBlank) {
    // Starts as true, so the false expected below can only have been set in the callback.
    bool rotabaAbierto = true;
    QStringList abiertas;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        abiertas << w.Name();
        // Has to be read while the window is open, because the rotation runs again by the time the
        // click returns.
        rotabaAbierto = rotando();
    });
    pulsa("ControlPublicidadVantrel");
    EXPECT_EQ(abiertas, QStringList{"frmNavegador"}) << "a page of the banner folder";
    EXPECT_TRUE(testkit::desktopAddresses().isEmpty());
    EXPECT_FALSE(rotabaAbierto);
    EXPECT_TRUE(rotando());
    // The click leaves the blank at once, with no tick and no change of the clock.
    EXPECT_EQ(oculta().Banner().Tag(), "0");
    EXPECT_TRUE(carpeta.exists("banner/" + FicheroImpactos("05")));

    // The blank picture still refers to the banner shown last.
    pulsa("ControlPublicidadVantrel");
    // A second window for the same page: the click on the blank was taken as one on the banner.
    EXPECT_EQ(abiertas.size(), 2);
}

TEST_F(Pulsaciones, TheFavouritesBarShowsOnlyWithItsFileAndItsImagesOpenTheirAddress) {
    publicidad.MostrarFavoritos(ManejadorDe(&ventana), 300, 7000);
    EXPECT_EQ(oculta().BarraFavoritos().parentWidget(), &oculta()) << "no favourites file";

    imagen("fav1.png");
    // A line of fixed widths, padded with blanks: 20 for the identifier, 50 for the picture, 250
    // for the address and 250 for the text, 570 in all.
    const QString favorito = QString("FAV1").leftJustified(20) + QString("fav1.png").leftJustified(50) +
                             QString("www.vantrel.es/fav1").leftJustified(250) +
                             QString("Favorito 1").leftJustified(250);
    carpeta.writeFile("banner/" + FicheroFavoritos("05"),
                      files::encodeLines({Encripta(favorito, kClavePrueba)}, files::CodePage::Cp1252));
    // The same call as before now finds the file, with no new start: it is looked for when the bar
    // is asked for.
    publicidad.MostrarFavoritos(ManejadorDe(&ventana), 300, 7000);
    EXPECT_EQ(oculta().BarraFavoritos().parentWidget(), &ventana);
    EXPECT_TRUE(oculta().BarraFavoritos().isVisible());
    pulsa("ImagenFavoritos", 0);
    pulsa("ImagenFavoritos", 1); // no favourite there
    EXPECT_EQ(testkit::desktopAddresses(), QList<QUrl>{QUrl("http://www.vantrel.es/fav1")});
    EXPECT_TRUE(carpeta.exists("banner/" + FicheroImpactos("05")));

    publicidad.OcultarFavoritos();
    // Hiding sends the bar back to the hidden window, as with the link bar.
    EXPECT_EQ(oculta().BarraFavoritos().parentWidget(), &oculta());
}

TEST_F(Pulsaciones, TheDistributorsTextShowsWhereTheProgramPutsIt) {
    forms::TextBox& texto = oculta().Texto();
    publicidad.MostrarDistribuidor(ManejadorDe(&ventana), 150, 1500, 4500, 600, 0x000000, 0xFFFFFF);
    EXPECT_EQ(texto.parentWidget(), &oculta()) << "no distributor file";
    carpeta.writeFile("banner/" + FicheroDistribuidor("05"), "");
    publicidad.MostrarDistribuidor(ManejadorDe(&ventana), 150, 1500, 4500, 600, 0x000000, 0xFFFFFF);
    EXPECT_EQ(texto.parentWidget(), &oculta()) << "an empty one";

    carpeta.writeFile("banner/" + FicheroDistribuidor("05"),
                      files::encodeLines({Encripta("Distribuye: Informática Ibarra", kClavePrueba)},
                                         files::CodePage::Cp1252));
    // The file is read again at this call, so the text written since the last one appears. The
    // rectangle is in twips, like the banner's.
    publicidad.MostrarDistribuidor(ManejadorDe(&ventana), 150, 1500, 4500, 600, 0x000080, 0xFFFFFF);
    EXPECT_EQ(texto.parentWidget(), &ventana);
    EXPECT_EQ(texto.Text(), "Distribuye: Informática Ibarra");
    EXPECT_EQ((PosicionPublicidad{texto.Left(), texto.Top(), texto.Width(), texto.Height()}),
              (PosicionPublicidad{150, 1500, 4500, 600}));
    // The first of the two colours is the text's; 0x000080 differs from the 0 of the earlier
    // calls, so this value comes from the last one.
    EXPECT_EQ(texto.ForeColor(), 0x000080u);
}

// Every banner out of date: the click has no banner to refer to and does nothing.
TEST_F(PruebaComponente, ABannerClickWithoutBannersDoesNothing) {
    imagen("uno.png");
    LineaPublicidad caducado = Banner("uno.png", "BAN01", "uno.htm");
    // The last day falls before the fixture's date of 5 March 2001, and before the first day as
    // well.
    caducado.FechaHasta = "31122000";
    datos({caducado});
    inicia();
    // The start succeeds even so: data without a valid banner still open the hidden window.
    ASSERT_NE(componente.Oculta(), nullptr);
    forms::InterceptModal intercepta([](forms::Ventana&) {});
    oculta().control("ControlPublicidadVantrel").fire(forms::Evento::Click);
    EXPECT_EQ(intercepta.count(), 0);
    // A click with no banner behind it is not logged either.
    EXPECT_FALSE(carpeta.exists("banner/" + FicheroImpactos("05")));
}

} // namespace
} // namespace publicidad
