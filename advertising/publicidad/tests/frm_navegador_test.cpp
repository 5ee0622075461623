/*
 * Passes addresses to MostrarExplorador and checks where they end up: in the component's own
 * window, caught by InterceptModal, or in the desktop's browser, whose addresses testkit records.
 * A second test works the toolbar of the open window through the indexes of the control array
 * Botones and fires its timer by hand.
 */
#include "advertising/publicidad/tests/prueba_componente.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "testkit/desktop_recorder.h"

namespace publicidad {
namespace {

// The component's browser window as MostrarExplorador opens it, over the running component.
class Navegador : public PruebaComponente {
protected:
    Navegador() {
        // The recorded list outlives a test, so it is emptied first.
        testkit::desktopAddresses().clear();
        datosDeTres();
        inicia();
    }
    // The windows opened for the address, each looked at by `mira` while open.
    int abre(const QString& url, const std::function<void(forms::Ventana&)>& mira = {}) {
        forms::InterceptModal intercepta([&](forms::Ventana& w) {
            EXPECT_EQ(w.Name(), "frmNavegador");
            if (mira) mira(w);
            // `mira` may have closed the window already, as the click on position 7 does.
            if (w.isVisible()) w.Unload();
        });
        // The result is 0 wherever the address goes; the number of windows and the recorded list
        // tell the cases apart.
        EXPECT_EQ(publicidad.MostrarExplorador(url), 0);
        return intercepta.count();
    }
};

TEST_F(Navegador, APageOfTheBannerFolderOpensHereAWebAddressInTheDesktopsBrowser) {
    EXPECT_EQ(abre(""), 0);
    EXPECT_EQ(abre("   "), 0);
    EXPECT_EQ(abre("uno.htm"), 1);
    EXPECT_EQ(abre("www.vantrel.es/tres"), 0);
    EXPECT_EQ(testkit::desktopAddresses(), QList<QUrl>{QUrl("http://www.vantrel.es/tres")});
    // A page the banner folder lacks, a file outside it, or an address of another kind, opens nowhere.
    EXPECT_EQ(abre("dos.htm"), 0);
    // This file exists, but in the program folder, one level above banner.
    EXPECT_EQ(abre(carpeta.path("Publicidad.ini")), 0);
    EXPECT_EQ(abre("ftp://www.vantrel.es/"), 0);
    EXPECT_EQ(testkit::desktopAddresses().size(), 1);

    publicidad.FinalizaPublicidad();
    EXPECT_EQ(abre("uno.htm"), 1) << "stopped, the component keeps its pages";
}

TEST_F(Navegador, TheToolbarActsByPositionAndTheStatusFollowsTheTimer) {
    abre("uno.htm", [&](forms::Ventana& w) {
        forms::Control& temporizador = w.control("tmrCargando");
        EXPECT_TRUE(temporizador.Enabled()) << "started by the load step";
        w.control("tmrCargando").fire(forms::Evento::Timer);
        EXPECT_TRUE(w.get<forms::Label>("BARRA_ABAJO").Caption().startsWith("Listo ("));
        EXPECT_FALSE(temporizador.Enabled()) << "stopped once the page is no longer busy";

        for (int posicion : {1, 2, 4}) {
            // Turned off by hand before each click, so finding it on again proves that the click
            // started it.
            temporizador.SetEnabled(false);
            w.control("Botones", posicion).fire(forms::Evento::Click);
            EXPECT_TRUE(temporizador.Enabled()) << posicion;
        }
        // The timer is still on from position 4, so it is this click that stops it.
        w.control("Botones", 3).fire(forms::Evento::Click);
        EXPECT_FALSE(temporizador.Enabled());
        EXPECT_EQ(w.Caption(), "Exploración cancelada");

        // 3000 by 2000 is under the smallest size the window takes, and it comes back as 4500 by
        // 3660 twips.
        w.Move(w.Left(), w.Top(), 3000, 2000);
        EXPECT_EQ(w.Width(), 4500);
        EXPECT_EQ(w.Height(), 3660);

        w.control("Botones", 7).fire(forms::Evento::Click);
        EXPECT_FALSE(w.isVisible()) << "Salir closes it";
    });
}

} // namespace
} // namespace publicidad
