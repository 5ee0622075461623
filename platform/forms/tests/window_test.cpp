/*
 * Exercises a window and its controls through their program-facing interface: lookup by name and
 * index, properties and procedures reached by name, twip geometry, colours, border styles and the
 * load and unload cycle. Tests build their own DemoWindow, so no state passes from one to another.
 * Calls expected to fail run inside testkit::raisedError, whose result is compared with the error
 * number.
 */
#include "demo_window.h"

#include "platform/forms/buttons.h"
#include "platform/forms/text_box.h"
#include "platform/forms/units.h"

#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

TEST(Window, ControlsAreFoundByNameAndIndexWithoutRegardToCase) {
    DemoWindow window;
    // Index -1 stands for a control outside any array. The object name keeps the declared spelling
    // whatever case is asked for, and carries the index only for an array member: "TEXT1", 2 finds
    // "Text1(2)".
    const struct {
        const char* name;
        int index;
        const char* expected;
    } cases[] = {{"Text1", 2, "Text1(2)"},
                 {"TEXT1", 2, "Text1(2)"},
                 {"text1", 4, "Text1(4)"},
                 {"grabar", -1, "Grabar"},
                 {"BARRA", -1, "barra"}};
    for (const auto& c : cases)
        EXPECT_EQ(window.control(c.name, c.index).widget()->objectName(), c.expected) << c.name;

    EXPECT_EQ(window.indexes("TEXT1"), (QList<int>{1, 2, 3, 4}));
    // findControl answers null for a missing member, where control raises an error. That error
    // depends on what is missing: 340 when the array exists without that index, 424 when no
    // control has the name.
    EXPECT_EQ(window.findControl("Text1", 9), nullptr);
    EXPECT_EQ(testkit::raisedError([&] { window.control("Text1", 9); }), 340) << "missing member of an array";
    EXPECT_EQ(testkit::raisedError([&] { window.control("Nada"); }), 424);
    // The control exists but is a text box, so asking for it as another type raises 13.
    EXPECT_EQ(testkit::raisedError([&] { window.get<CommandButton>("Text1", 1); }), 13);
}

TEST(Window, PropertiesByTheirOriginalNames) {
    DemoWindow window;
    Control& code = window.control("Text1", 1);
    code.setProp("TEXT", "00042");
    code.setProp("tag", "3,N1[040,285] C1[040,285]");
    EXPECT_EQ(window.get<TextBox>("Text1", 1).Text(), "00042");
    EXPECT_EQ(code.prop("Tag").toString(), "3,N1[040,285] C1[040,285]");
    EXPECT_EQ(code.prop("MaxLength").toInt(), 5);
    EXPECT_EQ(code.prop("Left").toInt(), 120);
    EXPECT_EQ(code.prop("Width").toInt(), 1200);
    EXPECT_EQ(window.control("Text1", 3).prop("alignment").toInt(), 1);
    EXPECT_EQ(window.control("Grabar").prop("Caption").toString(), "&Grabar");
    EXPECT_EQ(testkit::raisedError([&] { code.prop("Caption"); }), 438) << "a text box has no Caption";
}

TEST(Window, ProcedureCalledByName) {
    DemoWindow window;
    const rt::Variant result = window.callByName("IMPRIMIR", {rt::Variant(1), rt::Variant("x")});
    EXPECT_EQ(window.log.last(), "Imprimir 2");
    EXPECT_TRUE(result.toBool());
    EXPECT_EQ(testkit::raisedError([&] { window.callByName("Borrar"); }), 438);
}

TEST(Window, PositionsInTwipsAndColoursAsBbggrr) {
    DemoWindow window;
    Control& field = window.control("Text1", 2);
    // 15 twips make a pixel: the Move below to 1500, 300, 900, 300 gives 100, 20, 60, 20.
    EXPECT_EQ(field.widget()->geometry(), QRect(8, 32, 80, 19));
    field.Move(1500, 300, 900, 300);
    EXPECT_EQ(field.widget()->geometry(), QRect(100, 20, 60, 20));
    EXPECT_EQ(field.Left(), 1500);

    // Red is the lowest byte: 0x00FF8080 has blue 255, green 128 and red 128. Both directions are
    // checked, so a swap of red and blue in either one shows.
    const struct {
        std::uint32_t ole;
        QColor color;
    } colours[] = {{0x00C0C0C0, QColor(192, 192, 192)},
                   {0x00000080, QColor(128, 0, 0)},
                   {0x00FF8080, QColor(128, 128, 255)},
                   {0x00800080, QColor(128, 0, 128)}};
    for (const auto& c : colours) {
        EXPECT_EQ(colorFromOle(c.ole), c.color) << std::hex << c.ole;
        EXPECT_EQ(oleFromColor(c.color), c.ole);
    }
    window.SetBackColor(0x00C0C0C0);
    EXPECT_EQ(window.BackColor(), 0x00C0C0C0u);
    EXPECT_TRUE(colorFromOle(0x8000000F).isValid()) << "system colour: button face";
}

TEST(Window, BottomAlignedBarFollowsTheWindowSize) {
    DemoWindow window;
    window.Move(0, 0, 9600, 6000);
    Control& bar = window.control("barra");
    // The bar is 720 twips high, so its top lands at 5280 in a window 6000 high.
    EXPECT_EQ(bar.Top(), 6000 - 720);
    EXPECT_EQ(bar.Width(), 9600);
}

// A fixed border keeps the size the program gives: the window can be neither maximised nor given another size
// by the user; a sizable one can.
TEST(Window, AFixedBorderKeepsTheSizeTheProgramGives) {
    const struct {
        int style;
        bool fixed;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, true}, {4, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        DemoWindow window;
        window.SetBorderStyle(c.style);
        window.Move(0, 0, 4500, 3000);
        window.Show();
        // 4500 by 3000 twips at 15 to the pixel.
        const QSize given(300, 200);
        EXPECT_EQ(window.size(), given);
        window.showMaximized();
        EXPECT_EQ(window.isMaximized(), !c.fixed);
        if (c.fixed) {
            EXPECT_EQ(window.size(), given);
            // Equal minimum and maximum sizes leave the user no room to resize.
            EXPECT_EQ(window.minimumSize(), given);
            EXPECT_EQ(window.maximumSize(), given);
        }
        // A sizable window is still maximised here and has to return to normal before its new size
        // can be checked. For a fixed one, Move must shift the size limits too, or it would stay
        // at 300 by 200.
        window.showNormal();
        window.Move(0, 0, 6000, 4500);
        EXPECT_EQ(window.size(), QSize(400, 300)) << "the program still sizes it";
        window.Unload();
    }
    DemoWindow window;
    EXPECT_EQ(window.BorderStyle(), 2);
    // Styles run from 0 to 5; 6 is the first value past the range.
    EXPECT_EQ(testkit::raisedError([&] { window.SetBorderStyle(6); }), 380);
}

TEST(Window, UnloadMayBeCancelledAndLoadRunsOnce) {
    DemoWindow window;
    window.Show();
    window.Show();
    window.refuseUnload = true;
    EXPECT_FALSE(window.Unload());
    EXPECT_TRUE(window.isLoaded());
    window.refuseUnload = false;
    EXPECT_TRUE(window.Unload());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.log.filter("Load").size(), 1);
    // The refused attempt is logged as well as the one that succeeds, while the second Show adds
    // no Load.
    EXPECT_EQ(window.log.filter("Unload").size(), 2);
}

} // namespace
