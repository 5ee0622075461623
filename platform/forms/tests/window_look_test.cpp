#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include "testkit/printers.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// A window as the layouts describe one: a raised panel with a caption, a frame with a box and a button.
class Ventanita : public Ventana {
public:
    Ventanita() : Ventana(QStringLiteral("Ventanita")) {
        const ControlSpec controles[] = {
            {Tipo::Panel, "Panel1", -1, 120, 120, 3000, 300, "Panel con título"},
            {Tipo::Frame, "Frame1", -1, 120, 600, 4500, 1500, "Datos del marco"},
            {Tipo::TextBox, "Text1", 1, 240, 480, 1500, 300, "", "", "Frame1"},
            {Tipo::CommandButton, "Aceptar", -1, 2000, 480, 1200, 360, "Aceptar", "", "Frame1"},
        };
        build(controles);
        Move(0, 0, 5000, 2400);
        on("Aceptar", Evento::Click, [this](EventArgs&) { ++pulsaciones; });
    }
    int pulsaciones = 0;
};

QImage imagen(QWidget& w) {
    return w.grab().toImage();
}

// The original's disabled window takes no input and looks as it did; Qt's own disabling would grey it all.
TEST(WindowLook, ADisabledWindowKeepsItsLookAndTakesNoInputNorCloseRequest) {
    Ventanita ventana;
    ventana.Show();
    const QImage antes = imagen(ventana);
    ventana.SetEnabled(false);
    EXPECT_EQ(imagen(ventana), antes);

    QTest::mouseClick(ventana.control("Aceptar").widget(), Qt::LeftButton);
    auto& caja = ventana.get<TextBox>("Text1", 1);
    QTest::keyClicks(caja.editor(), "abc");
    ventana.close();
    EXPECT_EQ(ventana.pulsaciones, 0);
    EXPECT_EQ(caja.Text(), "");
    EXPECT_TRUE(ventana.isLoaded());
    EXPECT_TRUE(ventana.isVisible());

    ventana.SetEnabled(true);
    QTest::mouseClick(ventana.control("Aceptar").widget(), Qt::LeftButton);
    EXPECT_EQ(ventana.pulsaciones, 1);
    ventana.close();
    EXPECT_FALSE(ventana.isLoaded());
}

TEST(WindowLook, EnterPressesTheButtonThatHasTheFocus) {
    Ventanita ventana;
    ventana.Show();
    ventana.control("Aceptar").SetFocus();
    QTest::keyClick(ventana.control("Aceptar").widget(), Qt::Key_Return);
    EXPECT_EQ(ventana.pulsaciones, 1);
}

// The frame's top line runs through its caption's line, and the caption interrupts it near the left.
TEST(WindowLook, FrameCaptionSitsOnTheBorder) {
    Ventanita ventana;
    ventana.Show();
    auto& marco = ventana.get<Frame>("Frame1");
    const QImage pintado = imagen(*marco.widget());
    const int y = Frame::borderTop(marco.widget()->font());
    const QRect titulo = Frame::captionRect(marco.widget()->font(), marco.Caption());
    EXPECT_EQ(pintado.pixelColor(titulo.right() + 10, y), colorFromOle(0x808080))
        << "the line beyond the caption";
    EXPECT_EQ(pintado.pixelColor(titulo.left() + 1, y), ventana.palette().color(QPalette::Window))
        << "no line under the caption";
    EXPECT_LT(titulo.top(), y);
}

// A window that opens another centres it on itself, kept whole on the screen.
TEST(WindowLook, AWindowCentredOnItsOwnerOpensOverIt) {
    Ventanita duena;
    duena.Move(3000, 1500, 6000, 4500);
    duena.Show();
    Ventanita lista;
    lista.Move(0, 0, 3000, 1500);
    lista.SetStartUpPosition(1);
    QPoint centro;
    InterceptModal intercepta([&](Ventana& w) { centro = w.frameGeometry().center(); });
    showModal(lista);
    EXPECT_LE((centro - duena.frameGeometry().center()).manhattanLength(), 1);
}

TEST(LayoutCheck, FindsTextThatDoesNotFitPicturesMissingAndControlsOutsideTheirContainer) {
    Ventanita ventana;
    ventana.Show();
    EXPECT_EQ(layoutFaults(ventana), QStringList());

    ventana.control("Panel1").SetWidth(600);
    ventana.control("Frame1").SetWidth(1200);
    ventana.control("Aceptar").SetWidth(450);
    ventana.add({Tipo::Image, "Image1", -1, 3300, 120, 300, 300});
    const QStringList fallos = layoutFaults(ventana);
    const QStringList esperados{
        "Panel1 caption \"Panel con título\" needs",
        "Frame1 frame caption \"Datos del marco\" needs",
        "Text1(1) at 16,32 100x20 reaches outside Frame1 (80x100)",
        "Aceptar at 133,32 30x24 reaches outside Frame1 (80x100)",
        "Aceptar caption \"Aceptar\" needs",
        "Image1 shows no picture",
    };
    ASSERT_EQ(fallos.size(), esperados.size()) << fallos.join(u'\n').toStdString();
    for (qsizetype i = 0; i < fallos.size(); ++i)
        EXPECT_TRUE(fallos[i].startsWith(esperados[i])) << fallos[i].toStdString();
}

// A picture box taller than its container that covers it from top to bottom is scrolled through it, also when
// it runs past both its sides; one that stops short of the container's edge, or runs past one side, is out of
// place.
TEST(LayoutCheck, APictureScrolledThroughItsContainerIsInPlace) {
    Ventanita ventana;
    ventana.add({Tipo::PictureBox, "Picture1", -1, 0, -600, 4500, 6000, "", "", "Frame1"});
    ventana.Show();
    EXPECT_EQ(layoutFaults(ventana), QStringList());

    ventana.control("Picture1").SetTop(300);
    EXPECT_EQ(layoutFaults(ventana).size(), 1) << "its top inside the frame leaves the frame's top bare";
    ventana.control("Picture1").Move(0, -600, 4800, 6000);
    EXPECT_EQ(layoutFaults(ventana).size(), 1) << "past the frame's right side only";
    ventana.control("Picture1").Move(-300, -600, 5100, 6000);
    EXPECT_EQ(layoutFaults(ventana), QStringList()) << "past both sides";
}

} // namespace
