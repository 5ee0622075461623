#include "platform/system/font_map.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(FontMap, OriginalFacesMapToInstalledTwins) {
    const struct {
        const char* original;
        const char* mapped;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"COURIER NEW", "Liberation Mono"},
        {"Small Fonts", "Liberation Sans Narrow"},
        {"Garamond", "Garamond"},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::mappedFontFamily(c.original), c.mapped) << c.original;
}

TEST(FontMap, MappedFontResolvesToAnInstalledFace) {
    const QFont font = sys::mappedFont("Courier New", 10, true, false, true);
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Mono");
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
}

// Points become the pixels of the original's 96-dpi screen, whatever this screen's resolution, so text
// takes the room the twips were drawn for: "MS Sans Serif" 8.25 is 11 pixels high.
TEST(FontMap, WindowFontsTakeTheOriginalPixelSize) {
    const struct {
        double points;
        int pixels;
    } cases[] = {{8.25, 11}, {7.8, 10}, {9, 12}, {13.8, 18}, {16.8, 22}, {0.3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(sys::mappedFont("Arial", c.points).pixelSize(), c.pixels) << c.points;
}
