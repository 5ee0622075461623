/*
 * Checks the gradient painter and the caption writer by reading pixels back from a picture box.
 * The fixture shows a window with one box and floods its canvas with magenta, so a pixel nobody
 * painted stands out. Expected band colours come from `banda`, which works them out apart from the
 * painter, and the caption is found by looking for white pixels.
 */
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/vertical.h"

#include "platform/forms/containers.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/numbers.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

const QColor Inicio(128, 128, 255); // &HFF8080
const QColor Final(255, 192, 192);  // &HC0C0FF
// OLE colours hold blue in the high byte and red in the low one: 16744576 is FF8080 in
// hexadecimal, so blue 255, green 128 and red 128, the same colour as `Inicio`.
constexpr std::int32_t InicioOle = 16744576;
constexpr std::int32_t FinalOle = 12632319;

// A shown window holding one caption-bar box of the given size in pixels.
class BarraTitulo : public ::testing::Test {
protected:
    std::unique_ptr<forms::Ventana> ventana;

    // Each call replaces the window, which destroys the box returned by the call before; a
    // reference must not be kept across calls.
    forms::PictureBox& caja(int alto, int ancho = 31) {
        ventana = std::make_unique<forms::Ventana>("MPrueba");
        const forms::ControlSpec fila{forms::Tipo::PictureBox,
                                      "Picture25",
                                      -1,
                                      0,
                                      0,
                                      ancho * 15,
                                      alto * 15,
                                      {},
                                      {},
                                      {},
                                      {{"FontName", "Arial"},
                                       {"FontSize", 16.5},
                                       {"FontBold", true},
                                       {"ForeColor", qlonglong(0xFFFFFF)}}};
        auto& box = static_cast<forms::PictureBox&>(ventana->add(fila));
        ventana->Move(0, 0, (ancho + 20) * 15, (alto + 20) * 15);
        ventana->Show();
        // Filled after Show(), so that nothing painted while showing is left on the canvas.
        box.canvas().fill(Qt::magenta);
        return box;
    }

    // Gives the colour expected in a row, counted from the top. With 100 rows from `Inicio` to
    // `Final` the step is 1 and row 0 is band 100, so red is 98 * 127 / 100 + 128 = 252.46,
    // rounded to 252: the top row stops just short of the end colour.
    static QColor banda(int fila, int alto, const QColor& desde, const QColor& hasta) {
        // Whole division makes bands one row high up to 509 rows and two rows high from 510; the
        // lower limit of 1 serves bars under 255 rows, where it would give 0.
        const int paso = std::max(alto / 255, 1);
        const int k = (alto - 1 - fila) / paso + 1; // bands counted from the bottom, from 1
        if (k == 1) return desde;
        auto componente = [&](int a, int b) {
            return int(rt::roundHalfEven(double(k - 2) * paso * (b - a) / alto + a));
        };
        return QColor(componente(desde.red(), hasta.red()), componente(desde.green(), hasta.green()),
                      componente(desde.blue(), hasta.blue()));
    }
};

TEST_F(BarraTitulo, PaintsBandsFromTheBottomUpTowardsTheEndColour) {
    // 509 and 510 sit on either side of the change from one-row to two-row bands.
    for (int alto : {100, 255, 509, 510, 600}) {
        forms::PictureBox& box = caja(alto);
        general::Vertical pintor;
        // Colours go in before the box, because changing a colour with a box already set paints at
        // once and Draw() would no longer be what is tested.
        pintor.SetStartColor(InicioOle);
        pintor.SetEndColor(FinalOle);
        pintor.SetDrawingObject(box);
        pintor.Draw();

        const QImage& imagen = box.canvas();
        for (int fila = 0; fila < alto; ++fila)
            ASSERT_EQ(imagen.pixelColor(0, fila), banda(fila, alto, Inicio, Final))
                << alto << " row " << fila;
        EXPECT_EQ(imagen.pixelColor(30, alto - 1), Inicio);
        // Band 2 has an offset of zero, so it repeats the start colour of band 1. Column 30 is the
        // last one, which shows that the bands span the full width.
        EXPECT_EQ(imagen.pixelColor(30, alto - 2), Inicio);
    }
}

TEST_F(BarraTitulo, WritesTheCaptionUpwardsInTheBoxForeColour) {
    forms::PictureBox& box = caja(300);
    auto blancos = [&] {
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 31; ++x) n += box.canvas().pixelColor(x, y) == Qt::white;
        return n;
    };
    // Without a caption there must be no white at all, which makes the white counted afterwards
    // the caption's own.
    general::PintaTitulo(box, "", "16744576", "&HC0C0FF");
    EXPECT_EQ(blancos(), 0);
    EXPECT_EQ(box.canvas().pixelColor(0, 299), Inicio);

    general::PintaTitulo(box, "Centros", "16744576", "12632319");
    EXPECT_GT(blancos(), 50);
    // Upwards text is taller than wide: the white pixels span more rows than columns.
    int top = 300, bottom = -1, left = 31, right = -1;
    // The limits start outside the canvas on the wrong sides, so the first white pixel found sets
    // all four.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 31; ++x)
            if (box.canvas().pixelColor(x, y) == Qt::white)
                top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
                right = std::max(right, x);
    EXPECT_GT(bottom - top, 2 * (right - left));
    // The middle of the white rows may lie up to 9 rows away from row 150.
    EXPECT_LT(std::abs((top + bottom) / 2 - 150), 10) << "centred on the bar's height";
}

TEST_F(BarraTitulo, ACaptionLongerThanTheBarIsWrittenSmallerToShowWhole) {
    forms::PictureBox& box = caja(200);
    general::PintaTitulo(box, "Incidencias Conceptos Variables", "16744576", "12632319");
    int top = 200, bottom = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 31; ++x)
            if (box.canvas().pixelColor(x, y) == Qt::white)
                top = std::min(top, y), bottom = std::max(bottom, y);
    // White in the first or last row would mean that the caption had been cut off.
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, 199);
    EXPECT_GT(bottom - top, 150) << "as large as the bar allows";
}

TEST_F(BarraTitulo, PintaTituloReadsColourTextsInDecimalOrHexadecimal) {
    forms::PictureBox& box = caja(100);
    general::PintaTitulo(box, "Centros", "16744576", "12632319");
    // A QImage copy shares its pixels only until one side is written to, so this one keeps the
    // first painting while the canvas is repainted.
    const QImage decimal = box.canvas();
    EXPECT_EQ(decimal.pixelColor(0, 99), Inicio);
    EXPECT_EQ(decimal.pixelColor(0, 0), banda(0, 100, Inicio, Final));

    // Wiping the canvas keeps the comparison from passing on what the first call had painted.
    box.canvas().fill(Qt::magenta);
    general::PintaTitulo(box, "Centros", "&HFF8080", "&hC0C0FF");
    EXPECT_EQ(box.canvas(), decimal);
}

TEST_F(BarraTitulo, ColourLetsRepaintOnlyWhenTheValueChanges) {
    forms::PictureBox& box = caja(100);
    general::Vertical pintor;
    pintor.SetDrawingObject(box);
    pintor.SetStartColor(InicioOle); // a box is set: paints at once
    // No end colour has been given yet, so only the bottom row is checked, which depends on the
    // start colour alone.
    EXPECT_EQ(box.canvas().pixelColor(0, 99), Inicio);

    box.canvas().fill(Qt::magenta);
    pintor.SetStartColor(InicioOle);
    // Magenta still in place proves that setting the same value again did not repaint.
    EXPECT_EQ(box.canvas().pixelColor(0, 99), Qt::magenta);
    pintor.SetEndColor(InicioOle);
    EXPECT_EQ(box.canvas().pixelColor(0, 0), Inicio) << "start and end alike: one colour";
    EXPECT_EQ(pintor.EndColor(), InicioOle);

    // The set high bit marks a system colour rather than an RGB value and makes the signed number
    // negative; StartColor() must return it unresolved.
    const std::int32_t sistema = std::int32_t(0x80000005); // window background
    pintor.SetStartColor(sistema);
    EXPECT_EQ(box.canvas().pixelColor(0, 99), forms::colorFromOle(0x80000005));
    EXPECT_EQ(pintor.StartColor(), sistema);
}

TEST_F(BarraTitulo, ABoxWithoutHeightGetsNothing) {
    forms::PictureBox& box = caja(0);
    const QImage antes = box.canvas();
    general::Vertical pintor;
    pintor.SetCaption("Centros");
    pintor.SetStartColor(InicioOle);
    pintor.SetDrawingObject(box);
    pintor.Draw();
    EXPECT_EQ(box.canvas(), antes);
}

} // namespace
