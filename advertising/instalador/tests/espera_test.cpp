#include "advertising/instalador/c_logo.h"
#include "advertising/instalador/frm_esperar.h"

#include "platform/forms/containers.h"
#include "platform/forms/modal.h"
#include "platform/forms/picture_box.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// With no files waiting the window closes as soon as it has been activated, the installation run once.
TEST(FrmEsperar, InstallsOnActivationAndCloses) {
    int instalaciones = 0;
    bool visible = false;
    publicidad::frmEsperar espera([&] {
        ++instalaciones;
        visible = espera.isVisible();
    });
    forms::showModal(espera);
    EXPECT_EQ(instalaciones, 1);
    EXPECT_TRUE(visible) << "shown while the files install";
    EXPECT_FALSE(espera.isLoaded());
    EXPECT_NEAR(espera.Width(), 6012, 15) << "whole pixels";
    EXPECT_NEAR(espera.Height(), 2880, 15);
}

// The hand turns by 0.2 radian a tick from pointing up and never passes 10.8: the tick that would shows it
// pointing up again.
TEST(FrmEsperar, TheHandTurnsAndComesBackUp) {
    publicidad::frmEsperar espera([] {});
    espera.Load();
    forms::Control& mano = espera.control("Line1");
    EXPECT_DOUBLE_EQ(espera.angulo(), 4.7);
    for (int tic = 1; tic <= 62; ++tic) {
        espera.Timer1_Timer();
        const double esperado = tic % 31 == 0 ? 4.7 : 4.7 + 0.2 * (tic % 31);
        ASSERT_NEAR(espera.angulo(), esperado, 1e-9) << tic;
        ASSERT_LE(espera.angulo(), 10.8);
        EXPECT_EQ(mano.prop("X2").toInt(), int(std::lround(240 + 200 * std::cos(esperado)))) << tic;
        EXPECT_EQ(mano.prop("Y2").toInt(), int(std::lround(225 + 200 * std::sin(esperado)))) << tic;
    }
    EXPECT_EQ(mano.prop("Y2").toInt(), 25) << "pointing up";
}

// A picture box of a shown window, as the link bar is, of the size given in pixels.
class Barra : public testing::Test {
protected:
    forms::PictureBox& caja(int alto, int ancho) {
        ventana = std::make_unique<forms::Ventana>("MPrueba");
        auto& box = static_cast<forms::PictureBox&>(
            ventana->add({forms::Tipo::PictureBox,
                          "ControlBarraVantrel",
                          -1,
                          0,
                          0,
                          ancho * 15,
                          alto * 15,
                          {},
                          {},
                          {},
                          {{"FontName", "Arial"}, {"FontSize", 9.75}, {"ForeColor", qlonglong(0xFFFFFF)}}}));
        ventana->Move(0, 0, (ancho + 20) * 15, (alto + 20) * 15);
        ventana->Show();
        box.canvas().fill(Qt::magenta);
        return box;
    }
    // Where the caption's light pixels are, on a dark bar.
    static QRect blancos(const QImage& imagen) {
        QRect r;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                if (imagen.pixelColor(x, y).lightness() > 128) r |= QRect(x, y, 1, 1);
        return r;
    }
    std::unique_ptr<forms::Ventana> ventana;
};

TEST_F(Barra, TheLinkBarPainterStartsBlackToButtonFace) {
    const publicidad::cLogo logo;
    EXPECT_EQ(logo.StartColor(), 0);
    EXPECT_EQ(logo.EndColor(), std::int32_t(0x8000000F));
}

// Gradiente with one colour for both ends paints a plain band of it.
TEST_F(Barra, TheSameColourAtBothEndsPaintsAPlainBand) {
    forms::PictureBox& box = caja(40, 300);
    publicidad::cLogo logo;
    logo.SetStartColor(0xC0C0FF);
    logo.SetEndColor(0xC0C0FF);
    logo.SetDrawingObject(box);
    logo.Draw();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(box.canvas().pixelColor(x, y), QColor(255, 192, 192)) << x << ',' << y;
}

// A caption is written upwards from 16 pixels above the lower edge at the left border, not centred as the
// caption bar centres its own.
TEST_F(Barra, ACaptionRunsUpFromTheLowerLeftCorner) {
    forms::PictureBox& box = caja(200, 60);
    publicidad::cLogo logo;
    logo.SetStartColor(0);
    logo.SetEndColor(0);
    logo.SetCaption("Enlaces");
    logo.SetDrawingObject(box);
    logo.Draw();
    const QRect texto = blancos(box.canvas());
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_LE(texto.left(), 3);
    EXPECT_LE(texto.bottom(), 200 - 16);
    EXPECT_GE(texto.bottom(), 200 - 16 - 3);
    EXPECT_GT(texto.height(), 2 * texto.width()) << "upwards";

    general::Vertical centrado;
    centrado.SetCaption("Enlaces");
    centrado.SetStartColor(1);
    centrado.SetEndColor(1);
    centrado.SetDrawingObject(box);
    centrado.Draw();
    EXPECT_GT(blancos(box.canvas()).left(), 10) << "the caption bar's own caption is centred";
}

} // namespace
