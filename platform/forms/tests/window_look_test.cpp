#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/scroll_bar.h"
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

// A form window: the document Panel3d1, which the scroll bar VScroll1 moves through the window from 200 down
// to -2000 when `movidoPorLaBarra`, and which stays where it is put otherwise.
class VentanaDeDocumento : public Ventana {
public:
    explicit VentanaDeDocumento(bool movidoPorLaBarra) : Ventana(QStringLiteral("VentanaDeDocumento")) {
        Propiedades barra{{"Max", -2000}, {"Min", 200}};
        if (movidoPorLaBarra) barra.emplace_back("Scrolls", "Panel3d1");
        const ControlSpec controles[] = {
            {Tipo::PictureBox, "Panel3d1", -1, 0, 0, 9000, 15000},
            {Tipo::VScrollBar, "VScroll1", -1, 9420, 0, 160, 6000, "", "", "", barra},
        };
        build(controles);
        Move(0, 0, 9600, 11520);
    }
};

// A window as high as the screen holds its document whatever the screen's height: a document its bar moves
// is in place, shorter or taller than the window, within the window's width or hung past both its sides,
// wherever the bar can put its top, and out of place past one side only or where the bar cannot put it; a
// document no bar moves that reaches outside the window is out of place at every height.
TEST(LayoutCheck, ADocumentIsJudgedAlikeOnEveryScreen) {
    // The heights of screens 768, 800, 900, 1024, 1080 and 1200 pixels high.
    const int alturasVentana[] = {11520, 12000, 13500, 15360, 16200, 18000};
    const int alturasDocumento[] = {6000, 15000, 36000};
    const struct {
        const char* forma;
        int izquierda, anchura, arriba;
        bool movidoPorLaBarra;
        bool enSuSitio;
    } formas[] = {
        {"within, at the top", 0, 9000, 0, true, true},
        {"within, at the bar's far end", 0, 9000, -2000, true, true},
        {"past both sides, at the top", -300, 10000, 0, true, true},
        {"past both sides, the band above its top", -300, 10000, 200, true, true},
        {"past both sides, half way", -300, 10000, -1000, true, true},
        {"past the left side only", -300, 9000, 0, true, false},
        {"past the right side only", 0, 10000, 0, true, false},
        {"past both sides, lower than the bar takes it", -300, 10000, 400, true, false},
        {"past both sides, higher than the bar takes it", -300, 10000, -2400, true, false},
        {"within, higher than the bar takes it", 0, 9000, -2400, true, false},
        {"past both sides, no bar moving it", -300, 10000, 0, false, false},
        {"within, above the top, no bar moving it", 0, 9000, -2000, false, false},
    };
    VentanaDeDocumento movida(true);
    VentanaDeDocumento quieta(false);
    movida.Show();
    quieta.Show();
    for (const auto& f : formas) {
        VentanaDeDocumento& ventana = f.movidoPorLaBarra ? movida : quieta;
        Control& documento = ventana.control("Panel3d1");
        auto& barra = ventana.get<ScrollBar>("VScroll1");
        const bool alAlcanceDeLaBarra = f.arriba <= barra.Min() && f.arriba >= barra.Max();
        for (const int alto : alturasVentana)
            for (const int altoDocumento : alturasDocumento) {
                const QString caso = QStringLiteral("%1, document %2 high in a window %3 high")
                                         .arg(QString::fromLatin1(f.forma))
                                         .arg(altoDocumento)
                                         .arg(alto);
                ventana.Move(0, 0, 9600, alto);
                documento.Move(f.izquierda, documento.Top(), f.anchura, altoDocumento);
                // The bar puts the document where it can; anything else is put there by hand.
                if (f.movidoPorLaBarra && alAlcanceDeLaBarra) {
                    barra.SetValue(f.arriba);
                    ASSERT_EQ(documento.Top(), f.arriba) << caso.toStdString();
                } else {
                    documento.SetTop(f.arriba);
                }
                const QStringList fallos = layoutFaults(ventana);
                if (f.enSuSitio)
                    EXPECT_EQ(fallos, QStringList()) << caso.toStdString();
                else
                    EXPECT_TRUE(fallos.size() == 1 && fallos[0].startsWith(u"Panel3d1 at "))
                        << caso.toStdString() << ": " << fallos.join(QStringLiteral("; ")).toStdString();
            }
    }
}

} // namespace
