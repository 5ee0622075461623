/*
 * Paints shape and line controls into an off-screen image and compares single pixels with exact
 * colours. The painting tests add one control to a new window, its look given as a list of
 * properties, and draw it over grey, so a pixel still grey is one the control left alone. A shape
 * is painted by itself, in its own pixels, but a line with its whole window, since its ends are
 * window coordinates. Positions and sizes count 15 units to a pixel, and colour numbers hold red
 * in the lowest byte.
 */
#include "platform/forms/static_controls.h"
#include "platform/forms/ventana.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace forms;

namespace {

const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), grey(128, 128, 128);

// What a control paints over a grey ground, in pixels of its own.
QImage painted(Control& control) {
    QImage image(control.widget()->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground must be laid before anything is drawn.
    image.fill(grey);
    // DrawChildren alone replaces the default flags, which would also draw the widget's background
    // and hide the grey.
    control.widget()->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// A 60 x 40 pixel shape with a red border of one pixel, filled solid blue.
TEST(ShapeControl, KindsDrawTheirOutlineInsideTheControl) {
    // Kinds 1, 3 and 5 keep equal sides: in 60 x 40 they take the middle 40 pixels, x from 10 to
    // 49, so (5, 20) stays grey and (10, 20) is border.
    const struct {
        int kind;
        std::vector<std::pair<QPoint, QColor>> probes;
    } cases[] = {
        {0, {{{0, 0}, red}, {{59, 39}, red}, {{30, 0}, red}, {{1, 1}, blue}, {{30, 20}, blue}}},
        {1, {{{5, 20}, grey}, {{10, 20}, red}, {{49, 20}, red}, {{30, 20}, blue}, {{55, 20}, grey}}},
        {2, {{{1, 1}, grey}, {{58, 38}, grey}, {{30, 0}, red}, {{0, 20}, red}, {{30, 20}, blue}}},
        {3, {{{8, 20}, grey}, {{30, 0}, red}, {{30, 20}, blue}, {{12, 2}, grey}}},
        {4, {{{0, 0}, grey}, {{0, 20}, red}, {{30, 0}, red}, {{30, 20}, blue}}},
        {5, {{{10, 0}, grey}, {{10, 20}, red}, {{5, 20}, grey}, {{30, 20}, blue}}},
    };
    for (const auto& c : cases) {
        Ventana window("Formas");
        Control& shape = window.add(
            {Tipo::Shape,
             "Shape1",
             -1,
             0,
             0,
             900,
             600,
             {},
             {},
             {},
             {{"Shape", c.kind}, {"BorderColor", 0x0000FF}, {"FillStyle", 0}, {"FillColor", 0xFF0000}}});
        const QImage image = painted(shape);
        for (const auto& [point, color] : c.probes)
            EXPECT_EQ(image.pixelColor(point), color)
                << "kind " << c.kind << " at " << point.x() << "," << point.y();
    }
}

// The border grows inwards: at width 4 it covers x 0 to 3 on row 20, and x 4 is already the
// inside.
TEST(ShapeControl, BackStyleAndBorderSettings) {
    const struct {
        Propiedades props;
        std::vector<std::pair<QPoint, QColor>> probes;
    } cases[] = {
        // Transparent inside: the ground shows through; BorderWidth 4 stays inside the control.
        {{{"BorderWidth", 4}}, {{{0, 20}, red}, {{3, 20}, red}, {{4, 20}, grey}}},
        // Opaque: BackColor inside only, an oval's corners stay clear.
        {{{"Shape", 2}, {"BackStyle", 1}, {"BackColor", 0x00FF00}}, {{{30, 20}, green}, {{1, 1}, grey}}},
        // No border at width 0 or with BorderStyle 0.
        {{{"BorderWidth", 0}, {"FillStyle", 0}, {"FillColor", 0xFF0000}}, {{{0, 0}, blue}, {{30, 20}, blue}}},
        {{{"BorderStyle", 0}}, {{{0, 0}, grey}}},
    };
    for (const auto& c : cases) {
        Ventana window("Formas");
        Propiedades props{{"BorderColor", 0x0000FF}};
        // Only the case's own settings stay in c.props, so its first name can label a failure.
        props.insert(props.end(), c.props.begin(), c.props.end());
        Control& shape = window.add({Tipo::Shape, "Shape1", -1, 0, 0, 900, 600, {}, {}, {}, props});
        const QImage image = painted(shape);
        for (const auto& [point, color] : c.probes)
            EXPECT_EQ(image.pixelColor(point), color)
                << c.props.front().first.toStdString() << " at " << point.x() << "," << point.y();
    }
}

TEST(ShapeControl, HatchedFillShowsTheBackColourBetweenItsLines) {
    Ventana window("Formas");
    // Width 0 keeps the red border out of the column read below, where any pixel that is not blue
    // counts as ground.
    Control& shape = window.add({Tipo::Shape,
                                 "Shape1",
                                 -1,
                                 0,
                                 0,
                                 900,
                                 600,
                                 {},
                                 {},
                                 {},
                                 {{"BorderWidth", 0},
                                  {"BackStyle", 1},
                                  {"BackColor", 0x00FF00},
                                  {"FillStyle", 2},
                                  {"FillColor", 0xFF0000}}});
    const QImage image = painted(shape);
    int lines = 0, between = 0;
    // One column is read from top to bottom: of its 40 pixels at least 3 must be blue and at least
    // 21 not.
    for (int y = 0; y < 40; ++y) (image.pixelColor(30, y) == blue ? lines : between) += 1;
    EXPECT_GT(lines, 2);
    EXPECT_GT(between, 20);
    EXPECT_EQ(lines + between, 40) << "nothing but the two colours";
}

TEST(ShapeControl, RefusesValuesItHasNot) {
    Ventana window("Formas");
    Control& shape = window.add({Tipo::Shape, "Shape1", -1, 0, 0, 900, 600});
    for (const char* property : {"Shape", "FillStyle", "BorderStyle"})
        for (int bad : {-1, 8}) EXPECT_THROW(shape.setProp(property, bad), rt::Error) << property << bad;
}

// The first case runs from 150/15 = 10 to 1500/15 = 100 on row 300/15 = 20, one pixel thick, so
// rows 19 and 21 stay grey. The second and third give their far end first, and width 3 on row 40
// covers rows 39 to 41.
TEST(LineControl, RunsBetweenItsEndsInItsContainer) {
    const struct {
        int x1, y1, x2, y2, width;
        std::vector<QPoint> on;
        std::vector<QPoint> off;
    } cases[] = {
        {150, 300, 1500, 300, 1, {{20, 20}, {90, 20}}, {{50, 19}, {50, 21}}},
        {1500, 1200, 1500, 150, 2, {{100, 40}, {100, 75}}, {{103, 40}, {97, 40}}},
        {1500, 1500, 150, 150, 1, {{55, 55}, {30, 30}}, {{55, 60}}},
        {0, 600, 3000, 600, 3, {{100, 39}, {100, 40}, {100, 41}}, {{100, 43}, {100, 37}}},
    };
    for (const auto& c : cases) {
        Ventana window("Lineas");
        // These are pixels, enough to hold the furthest ends, x 200 and y 100.
        window.resize(220, 120);
        window.add({Tipo::Line,
                    "Line1",
                    -1,
                    0,
                    0,
                    0,
                    0,
                    {},
                    {},
                    {},
                    {{"X1", c.x1},
                     {"Y1", c.y1},
                     {"X2", c.x2},
                     {"Y2", c.y2},
                     {"BorderWidth", c.width},
                     {"BorderColor", 0x0000FF}}});
        QImage image(window.size(), QImage::Format_RGB32);
        image.fill(grey);
        window.render(&image, {}, {}, QWidget::DrawChildren);
        for (const QPoint& p : c.on)
            EXPECT_EQ(image.pixelColor(p), red) << c.x1 << " on " << p.x() << "," << p.y();
        for (const QPoint& p : c.off)
            EXPECT_EQ(image.pixelColor(p), grey) << c.x1 << " off " << p.x() << "," << p.y();
    }
}

} // namespace
