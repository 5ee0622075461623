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
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
}
