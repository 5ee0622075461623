/*
 * Checks where the banner stands by firing the hidden window's timers by hand and looking at the
 * banner's parent. Two host windows register their rectangles in the constructor. The tests then
 * activate, minimise, withdraw or destroy a window and tick tmrPosicion to have the placement
 * decided. The idle test moves the fixture's clock and ticks tmrActualizar, which changes the
 * picture.
 */
#include "advertising/publicidad/tests/prueba_componente.h"
#include "platform/forms/animated_picture.h"

#include <QMessageBox>
#include <QTest>

namespace publicidad {
namespace {

// The component running on three banners, with two windows of the program that show the banner.
class ColocacionBanner : public PruebaComponente {
protected:
    // Both windows are members, built before this body runs, so their addresses can be registered
    // here. What is handed over is the address of posicion, not its numbers, which is why a later
    // write to it can be seen.
    ColocacionBanner() {
        datosDeTres();
        inicia();
        publicidad.PosicionBanner(ManejadorDe(&primera), &primera.posicion);
        publicidad.PosicionBanner(ManejadorDe(&segunda), &segunda.posicion);
    }

    bool rotando() const { return oculta().control("tmrActualizar").Enabled(); }
    // Where the banner stands in its window, in twips.
    PosicionPublicidad rectangulo() const {
        const forms::AnimatedPicture& b = oculta().Banner();
        return {b.Left(), b.Top(), b.Width(), b.Height()};
    }

    // These go before the base fixture's destructor stops the component, so at the end of a test
    // they are destroyed while it still runs.
    Anfitriona primera{"Primera", {300, 600, 5616, 732}};
    Anfitriona segunda{"Segunda", {1500, 150, 4500, 600}};
};

TEST_F(ColocacionBanner, TheBannerFollowsTheActiveWindowAtTheRectangleItPublished) {
    primera.activa();
    tic("tmrPosicion");
    EXPECT_EQ(dondeBanner(), &primera);
    EXPECT_EQ(rectangulo(), primera.posicion);
    EXPECT_TRUE(oculta().Banner().isVisible());
    EXPECT_TRUE(rotando());

    segunda.activa();
    tic("tmrPosicion");
    EXPECT_EQ(dondeBanner(), &segunda);
    EXPECT_EQ(rectangulo(), segunda.posicion);

    // New integers are read only when the placement is decided again.
    segunda.posicion = {3000, 300, 3000, 600};
    tic("tmrPosicion");
    // Still the old rectangle: the window in front has not changed, so this tick decides nothing
    // anew. ActualizaPublicidad makes the next one read the integers again.
    EXPECT_EQ(rectangulo(), (PosicionPublicidad{1500, 150, 4500, 600}));
    publicidad.ActualizaPublicidad();
    tic("tmrPosicion");
    EXPECT_EQ(rectangulo(), segunda.posicion);
}

TEST_F(ColocacionBanner, WhereTheBannerGoesHomeAndTheRotationStops) {
    const struct {
        const char* caso;
        std::function<void()> aparta;
    } casos[] = {
        {"a message box in front", [] {
             // show() returns at once, where exec() would hold the test until the box was closed.
             auto* caja = new QMessageBox(QMessageBox::Information, "Aviso", "Un aviso");
             caja->setAttribute(Qt::WA_DeleteOnClose);
             caja->show();
             caja->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(caja));
         }},
        {"the window minimised", [this] {
             primera.showMinimized();
             EXPECT_TRUE(QTest::qWaitFor([this] { return primera.isMinimized(); }));
         }},
        {"the window withdrawn", [this] { publicidad.SinBanner(ManejadorDe(&primera)); }},
        {"a window of the program without rectangle", [] {
             auto* otra = new Anfitriona("Otra");
             otra->setAttribute(Qt::WA_DeleteOnClose);
             otra->activa();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        publicidad.PosicionBanner(ManejadorDe(&primera), &primera.posicion);
        primera.showNormal();
        primera.activa();
        tic("tmrPosicion");
        ASSERT_EQ(dondeBanner(), &primera);

        c.aparta();
        tic("tmrPosicion");
        EXPECT_EQ(dondeBanner(), &oculta());
        EXPECT_FALSE(rotando());

        // Back in front, the window has its banner again.
        publicidad.PosicionBanner(ManejadorDe(&primera), &primera.posicion);
        // The registration above undoes the withdrawn case and showNormal the minimised one; the
        // other two need only the activation.
        primera.showNormal();
        primera.activa();
        tic("tmrPosicion");
        EXPECT_EQ(dondeBanner(), &primera);
        EXPECT_TRUE(rotando());
        // Clears away the message box or the extra window of the case, known by WA_DeleteOnClose,
        // so that it cannot be in front in the next round.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &primera && w != &segunda && w->isVisible() && w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
    }
}

TEST_F(ColocacionBanner, AWindowThatGoesHoldingTheBannerSendsItHome) {
    // Told before it closes.
    primera.activa();
    tic("tmrPosicion");
    publicidad.AvisoCierre(ManejadorDe(&segunda));
    EXPECT_EQ(dondeBanner(), &primera) << "only the window that holds it takes it away";
    publicidad.AvisoCierre(ManejadorDe(&primera));
    EXPECT_EQ(dondeBanner(), &oculta());

    // Destroyed without a word: the banner survives it and shows in the next window.
    {
        Anfitriona fugaz("Fugaz");
        publicidad.PosicionBanner(ManejadorDe(&fugaz), &fugaz.posicion);
        fugaz.activa();
        tic("tmrPosicion");
        // The window leaves its scope with neither AvisoCierre nor SinBanner called. Qt deletes
        // the children of a destroyed widget, so a banner still inside it would go too.
        ASSERT_EQ(dondeBanner(), &fugaz);
    }
    ASSERT_NE(componente.Oculta(), nullptr);
    EXPECT_EQ(dondeBanner(), &oculta());
    segunda.activa();
    tic("tmrPosicion");
    EXPECT_EQ(dondeBanner(), &segunda);
    // Still the first picture: ticks of tmrPosicion move the banner but do not turn it.
    EXPECT_EQ(oculta().Banner().FileName(), ruta("uno.png"));
}

TEST_F(ColocacionBanner, AnIdleUserFindsTheBlankPictureUntilTheNextKey) {
    primera.activa();
    tic("tmrPosicion");
    // The wait is inicia's default of 300 seconds. At 299 the banner stays, with tag 1; one second
    // later the blank replaces it, with tag 0.
    ahora = ahora.addSecs(299);
    tic("tmrActualizar");
    EXPECT_EQ(oculta().Banner().Tag(), "1");
    ahora = ahora.addSecs(1);
    tic("tmrActualizar");
    EXPECT_EQ(oculta().Banner().Tag(), "0");
    EXPECT_EQ(oculta().Banner().FileName(), ruta("blanco.gif"));

    // The key stamps the activity at the present clock, so the next tick ends the blank and goes
    // on to the second banner instead of repeating the first.
    QTest::keyClick(&primera, Qt::Key_A);
    tic("tmrActualizar");
    EXPECT_EQ(oculta().Banner().Tag(), "1");
    EXPECT_EQ(oculta().Banner().FileName(), ruta("dos.png"));
}

} // namespace
} // namespace publicidad
