/*
 * Drives a VentanaDemo with simulated keys and mouse moves and reads the result from its controls,
 * canvas and `pulsados`. The fixture gives each test a fresh window, with the company set before
 * it is shown. Keys go to whichever control is active, so the outcome of one key decides where the
 * next one lands.
 */
#include "ventana_demo.h"

#include "platform/forms/containers.h"
#include "platform/forms/scripted_messages.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class MarcoDemo : public ::testing::Test {
protected:
    // Declared before the window, so it is built first and destroyed last and is there for the
    // window's whole life.
    forms::ScriptedMessages mensajes;
    VentanaDemo ventana;

    void SetUp() override {
        // The name is passed with trailing spaces, as a fixed-width field holds it; the title
        // panel is expected to show it without them.
        ventana.MuestraEmpresa("00001", "EMPRESA DE DEMOSTRACION, S.L.          ", "02");
        ventana.Show();
    }
    void pulsa(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(ventana.ActiveControl()->widget(), Qt::Key(tecla), modificadores);
    }
};

TEST_F(MarcoDemo, ShowsTheCaptionBarAndTheTitlePanel) {
    EXPECT_EQ(ventana.Width(), 9600);
    EXPECT_EQ(ventana.Height(), 7200);
    // Equal minimum and maximum sizes leave the window nothing to grow into, so the request must
    // have no effect.
    ventana.showMaximized();
    EXPECT_FALSE(ventana.isMaximized()) << "a fixed dialog";
    EXPECT_EQ(ventana.minimumSize(), ventana.maximumSize());
    const QImage& barra = ventana.get<forms::PictureBox>("Picture25").canvas();
    // Sizes are in twips, 15 to the pixel: 5772 / 15 gives 384 rows, the lowest being 383, and 468
    // / 15 gives 31 whole columns.
    const int alto = 5772 / 15;
    EXPECT_EQ(barra.pixelColor(0, alto - 1), QColor(128, 128, 255));
    int blancos = 0;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < 468 / 15; ++x) blancos += barra.pixelColor(x, y) == Qt::white;
    EXPECT_GT(blancos, 100) << "the caption is written on the bar";

    EXPECT_EQ(ventana.control("Titulo", 1).prop("Text").toString(), "00001");
    EXPECT_EQ(ventana.control("Titulo", 2).prop("Text").toString(), "EMPRESA DE DEMOSTRACION, S.L.");
    EXPECT_EQ(ventana.control("Titulo", 3).prop("Text").toString(), "02");
    EXPECT_FALSE(ventana.control("Titulo", 2).Enabled());
    EXPECT_EQ(ventana.RectanguloBanner(), QRect(2972, 6312, 5616, 732));
}

// The window opens on its first box, not on a bar button, and Tab passes over what cannot take the focus;
// with no caption of its own the window is titled as its caption bar.
TEST_F(MarcoDemo, OpensOnItsFirstBoxUnderItsCaptionBarTitle) {
    EXPECT_EQ(ventana.ActiveControl(), &ventana.control("Text1", 1));
    // With box 2 hidden and box 3 disabled, a single Tab from box 1 must land on box 4.
    ventana.control("Text1", 2).SetVisible(false);
    ventana.control("Text1", 3).SetEnabled(false);
    pulsa(Qt::Key_Tab);
    EXPECT_EQ(ventana.ActiveControl(), &ventana.control("Text1", 4));
    pulsa(Qt::Key_Tab);
    EXPECT_EQ(ventana.ActiveControl(), &ventana.control("Grabar"));

    EXPECT_EQ(ventana.windowTitle(), "Ventana de demostración");
    // The fallback title shows only in windowTitle(); Caption() stays empty until one is set.
    EXPECT_EQ(ventana.Caption(), "");
    ventana.SetCaption("Entidades");
    EXPECT_EQ(ventana.windowTitle(), "Entidades");
}

TEST_F(MarcoDemo, ButtonsTakeTheirTooltipsWhenTheMouseMovesOverThem) {
    const struct {
        const char* boton;
        const char* toolTip;
    } cases[] = {
        {"Grabar", " Graba entidad "},
        {"Cancela", " Cancela las modificaciones "},
        {"Inicio", " Registro inicial "},
        {"Impresora", " Impresión del modelo "},
        {"Salir", " Salir sin grabar los cambios "},
    };
    for (const auto& c : cases) {
        forms::Control& boton = ventana.control(c.boton);
        // The text is empty until the mouse passes over the button, so this must be read before
        // the move.
        EXPECT_TRUE(boton.ToolTipText().isEmpty()) << c.boton;
        QTest::mouseMove(boton.widget(), QPoint(5, 5));
        EXPECT_EQ(boton.ToolTipText(), c.toolTip) << c.boton;
    }
}

TEST_F(MarcoDemo, KeysMoveThroughTheBoxesAndPressTheNavigationButtons) {
    ventana.control("Text1", 1).SetFocus();
    pulsa(Qt::Key_Return);
    EXPECT_EQ(ventana.ActiveControl(), &ventana.control("Text1", 2));
    pulsa(Qt::Key_Down);
    EXPECT_EQ(ventana.ActiveControl(), &ventana.control("Text1", 3));
    // Leaving box 3 runs its date handler, and the test ends by expecting no message from it.
    pulsa(Qt::Key_Up);
    EXPECT_EQ(ventana.ActiveControl(), &ventana.control("Text1", 2));

    pulsa(Qt::Key_Home, Qt::AltModifier);
    pulsa(Qt::Key_Left, Qt::AltModifier);
    pulsa(Qt::Key_Right, Qt::AltModifier);
    pulsa(Qt::Key_End, Qt::AltModifier);
    pulsa(Qt::Key_Home, Qt::AltModifier | Qt::ShiftModifier); // not Alt alone: nothing
    EXPECT_EQ(ventana.pulsados, QStringList({"Inicio", "Anterior", "Siguiente", "Fin"}));
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

} // namespace
