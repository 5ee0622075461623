/*
 * Draws on picture boxes and reads single pixels back to check lines, points, text, pictures and
 * scale modes. Most tests read the box's canvas through the fixture, while those about showing
 * grab the widget, which tells what really appears on screen. Coordinates are given in the box's
 * current scale mode, and layout sizes are in twips, 15 to a pixel here. Drawing calls also move
 * the current position, which later calls start from.
 */
#include "platform/forms/picture_box.h"
#include "platform/forms/ventana.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// These colours keep red in the lowest byte and blue in the highest, the reverse of the usual
// RRGGBB order. The QColor values below are the same colours for comparing pixels.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255), green(0, 255, 0);

// A 200 x 100 pixel box on white, drawing in red.
class PictureBoxTest : public testing::Test {
protected:
    // 3000 by 1500 twips at 15 to the pixel give the 200 by 100 canvas the probes rely on.
    PictureBoxTest() : window("Dibujo") {
        window.add({Tipo::PictureBox,
                    "Picture1",
                    -1,
                    0,
                    0,
                    3000,
                    1500,
                    {},
                    {},
                    {},
                    {{"BackColor", qlonglong(kWhite)}, {"ForeColor", qlonglong(kRed)}}});
    }
    PictureBox& box() { return window.get<PictureBox>("Picture1"); }
    QColor at(int x, int y) { return box().canvas().pixelColor(x, y); }
    Ventana window;
};

// The caption bars and logos are painted in the load step, before the window shows.
class PaintsOnLoad : public Ventana {
public:
    PaintsOnLoad() : Ventana("PaintsOnLoad") { build("paints_on_load"); }
    // Noted during the load step to show that the canvas has its full size before the window is
    // visible.
    QSize sizeAtLoad;

protected:
    void onLoad() override {
        auto& box = get<PictureBox>("Picture25");
        sizeAtLoad = box.canvas().size();
        box.Line(0, 0, 468, 5772, kBlue, "BF");
    }
};

TEST(PictureBoxOnLoad, DrawingFromTheLoadStepIsKeptWhenTheWindowShows) {
    PaintsOnLoad window;
    window.Show();
    QApplication::processEvents();
    // The drawn area of 468 by 5772 twips is 31.2 by 384.8 pixels, which rounds to this size; (30,
    // 384) below is therefore the last pixel of the canvas.
    EXPECT_EQ(window.sizeAtLoad, QSize(31, 385));
    const QImage shown = window.get<PictureBox>("Picture25").widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), blue);
    EXPECT_EQ(shown.pixelColor(30, 384), blue);
}

// A box shows its background until something is drawn on it, also over a drawing of the box that holds it,
// and a drawing made after the window has shown and the box has grown reaches the box's edges.
TEST(PictureBoxShown, ShowsItsBackgroundUntilDrawnOnAndThenTheDrawingToItsEdges) {
    Ventana window("Cajas");
    window.add(
        {Tipo::PictureBox, "Fondo", -1, 0, 0, 3000, 1500, {}, {}, {}, {{"BackColor", qlonglong(kWhite)}}});
    // In pixels the inner box starts at (100, 50) and measures 50 by 25, so its last pixel is
    // (149, 74).
    window.add({Tipo::PictureBox, "Dentro", -1, 1500, 750, 750, 375, {}, {}, "Fondo", {}});
    auto& fondo = window.get<PictureBox>("Fondo");
    auto& dentro = window.get<PictureBox>("Dentro");
    window.Show();
    QApplication::processEvents();
    EXPECT_EQ(fondo.widget()->grab().toImage().pixelColor(10, 10), white);
    fondo.SetScaleMode(PictureBox::vbPixels);
    fondo.Line(0, 0, 199, 99, kBlue, "BF");
    const QColor own = dentro.palette().color(dentro.backgroundRole());
    // If the two colours were equal, the probes below could not tell the inner box from the
    // drawing behind it.
    ASSERT_NE(own, blue);
    const QImage shown = fondo.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), blue);
    EXPECT_EQ(shown.pixelColor(100, 50), own) << "the inner box's top-left corner";
    EXPECT_EQ(shown.pixelColor(149, 74), own) << "its bottom-right corner";

    // Grows the widget directly, from 50 by 25 to 80 by 40 pixels, so the drawing must reach
    // beyond the first size of the box.
    dentro.widget()->resize(80, 40);
    dentro.SetScaleMode(PictureBox::vbPixels);
    dentro.Line(0, 0, 79, 39, kRed, "BF");
    const QImage drawn = dentro.widget()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(0, 0), red);
    EXPECT_EQ(drawn.pixelColor(79, 39), red);
}

TEST_F(PictureBoxTest, LinesAndBoxesInEachScaleMode) {
    // Every probe is in pixels, whatever the mode. Mode 1 is twips: 150 and 1500 become pixels 10
    // and 100. Mode 6 is millimetres: 2.6458 mm at 96 pixels to 25.4 mm is pixel 10, and 10.5833
    // mm is pixel 40. One "B" case gives its corners in reverse to show that their order does not
    // matter, and "bf" shows the same for letter case.
    const struct {
        int scaleMode;
        double x1, y1, x2, y2;
        const char* kind;
        int fillStyle;
        std::vector<std::pair<QPoint, QColor>> probes;
    } cases[] = {
        // A line between two points, both ends drawn.
        {1,
         150,
         150,
         1500,
         150,
         "",
         1,
         {{{10, 10}, red}, {{100, 10}, red}, {{50, 11}, white}, {{101, 10}, white}}},
        {3, 10, 10, 100, 10, "", 1, {{{10, 10}, red}, {{100, 10}, red}, {{50, 9}, white}}},
        // "B": the outline only, unless FillStyle is solid; "BF" filled with the line's colour.
        {3, 40, 30, 10, 10, "B", 1, {{{10, 20}, red}, {{40, 20}, red}, {{25, 30}, red}, {{25, 20}, white}}},
        {3, 10, 10, 40, 30, "B", 0, {{{10, 20}, red}, {{25, 20}, green}, {{41, 20}, white}}},
        {6,
         2.6458,
         2.6458,
         10.5833,
         7.9375,
         "bf",
         1,
         {{{10, 10}, red}, {{25, 20}, red}, {{40, 30}, red}, {{41, 31}, white}}},
    };
    for (const auto& c : cases) {
        // Removes the previous case's drawing, which would otherwise colour the pixels expected to
        // be white.
        box().Cls();
        box().setProp("ScaleMode", c.scaleMode);
        box().setProp("FillStyle", c.fillStyle);
        // Green differs from the red line colour, so the probes show which of the two filled the
        // box: FillColor with a solid FillStyle, the line's colour with "BF".
        box().setProp("FillColor", qlonglong(0x00FF00));
        box().Line(c.x1, c.y1, c.x2, c.y2, c.kind);
        for (const auto& [point, color] : c.probes)
            EXPECT_EQ(at(point.x(), point.y()), color)
                << c.scaleMode << " " << c.kind << " at " << point.x() << "," << point.y();
        // The position ends at the second point given, in the units of the mode, even when that
        // point is the top-left corner.
        EXPECT_NEAR(box().CurrentX(), c.x2, 1e-9);
        EXPECT_NEAR(box().CurrentY(), c.y2, 1e-9);
    }
}

TEST_F(PictureBoxTest, PointsAndLinesTakeTheColourGivenAndDrawWidth) {
    box().SetScaleMode(PictureBox::vbPixels);
    box().PSet(5, 5);
    box().PSet(20, 5, kBlue);
    box().SetDrawWidth(3);
    box().PSet(50, 50);
    box().Line(60, 80, 120, 80, kBlue);
    EXPECT_EQ(at(5, 5), red);
    EXPECT_EQ(at(6, 5), white);
    EXPECT_EQ(at(20, 5), blue);
    // A width of 3 is centred on the point: 50 covers 49 to 51, and the line at 80 covers rows 79
    // to 81.
    EXPECT_EQ(at(49, 49), red) << "three pixels across";
    EXPECT_EQ(at(51, 51), red);
    EXPECT_EQ(at(52, 50), white);
    EXPECT_EQ(at(90, 79), blue);
    EXPECT_EQ(at(90, 81), blue);
    EXPECT_EQ(at(90, 82), white);
    EXPECT_EQ(box().CurrentX(), 120);
}

TEST_F(PictureBoxTest, PrintWritesAtTheCurrentPositionAndMovesOn) {
    box().SetFont("Arial", 12, true);
    box().SetCurrentX(300);
    box().SetCurrentY(150);
    const double width = box().TextWidth("Nómina");
    const double height = box().TextHeight("Nómina");
    EXPECT_GT(width, height);
    EXPECT_NEAR(box().TextHeight("Nómina\r\nMensual"), 2 * height, 1e-6);
    // 16 pixels by a line height of about 1.15 by 15 twips is 276; the margin of 5 pixels allows
    // for differences between fonts.
    EXPECT_NEAR(height, 16 * 1.15 * 15, 5 * 15) << "12 points are 16 pixels";

    box().Print("Nómina", false);
    EXPECT_NEAR(box().CurrentX(), 300 + width, 1e-6) << "after a trailing ';' the next text follows";
    EXPECT_EQ(box().CurrentY(), 150);
    // An empty Print ends the line left open above: X returns to 0 and Y moves down by one text
    // height.
    box().Print("");
    EXPECT_EQ(box().CurrentX(), 0);
    EXPECT_NEAR(box().CurrentY(), 150 + height, 1e-6);

    // Red ink only inside the text's box.
    const QRect text(20, 10, int(std::ceil(width / 15)), int(std::ceil(height / 15)));
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (at(x, y) != white) ++(text.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST_F(PictureBoxTest, ClsClearsTheDrawingButKeepsThePicture) {
    QTemporaryDir dir;
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(green);
    const QString file = dir.filePath("logo.png");
    ASSERT_TRUE(logo.save(file));
    box().SetPicture(file);
    // Covers the whole box, the logo included, so green at (2, 2) afterwards means the picture was
    // shown again.
    box().Line(0, 0, 3000, 1500, "BF");
    box().SetCurrentX(45);
    box().Cls();
    EXPECT_EQ(at(2, 2), green);
    EXPECT_EQ(at(100, 50), white);
    EXPECT_EQ(box().CurrentX(), 0);
}

TEST_F(PictureBoxTest, ScaleModeConvertsPositionsAndRefusesModesItHasNot) {
    box().SetCurrentX(1500);
    box().SetScaleMode(PictureBox::vbPixels);
    // The point stays where it was and only its unit changes: 1500 twips are 100 pixels.
    EXPECT_EQ(box().CurrentX(), 100);
    EXPECT_EQ(box().prop("ScaleWidth").toDouble(), 200);
    box().SetScaleMode(PictureBox::vbMillimeters);
    // An inch is 1440 twips or 25.4 mm, so the height of 1500 twips is about 26.46 mm.
    EXPECT_NEAR(box().ScaleHeight(), 1500 / (1440 / 25.4), 1e-9);
    for (int bad : {0, 4, 8}) {
        try {
            box().SetScaleMode(bad);
            ADD_FAILURE() << bad;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    // A refused mode leaves the one before in force.
    EXPECT_EQ(box().ScaleMode(), PictureBox::vbMillimeters);
    EXPECT_THROW(box().Line(0, 0, 1, 1, "X"), rt::Error);
}

} // namespace
