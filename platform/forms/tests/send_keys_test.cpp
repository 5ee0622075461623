#include "demo_window.h"

#include "platform/forms/keys.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/text_box.h"

#include "testkit/printers.h"
#include <QApplication>

#include <gtest/gtest.h>

using namespace forms;

namespace {

TEST(SendKeysParser, ReadsTheOriginalNotation) {
    const struct {
        const char* keys;
        std::vector<KeyStroke> strokes;
    } cases[] = {
        {"%A", {{'A', vbAltMask, "A"}}},
        {"{DOWN}", {{vbKeyDown, 0, ""}}},
        {"{RIGHT 3}", {{vbKeyRight, 0, ""}, {vbKeyRight, 0, ""}, {vbKeyRight, 0, ""}}},
        {"{TAB}", {{vbKeyTab, 0, "\t"}}},
        {"+{TAB}", {{vbKeyTab, vbShiftMask, "\t"}}},
        {"(+{Tab})", {{vbKeyTab, vbShiftMask, "\t"}}},
        {"{F1}", {{vbKeyF1, 0, ""}}},
        {"~", {{vbKeyReturn, 0, "\r"}}},
        {"^(ab)", {{'A', vbCtrlMask, "a"}, {'B', vbCtrlMask, "b"}}},
        {"{+}{{}{}}", {{187, 0, "+"}, {219, 0, "{"}, {221, 0, "}"}}},
        {"1a", {{'1', 0, "1"}, {'A', 0, "a"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseKeys(c.keys), c.strokes) << c.keys;
}

TEST(SendKeysParser, RefusesWhatItCannotRead) {
    for (const char* bad : {"{TAB", "{NOSUCH}", "(ab", "a)", "+", "{DOWN x}"}) {
        try {
            parseKeys(bad);
            ADD_FAILURE() << bad;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 5) << bad;
        }
    }
}

TEST(SendKeys, QueuedKeysReachTheFocusedControlOfTheActiveWindowLater) {
    DemoWindow window;
    window.Show();
    QList<int> shifts;
    window.on("Text1", Evento::KeyDown, [&](EventArgs& a) { shifts << a.shift; });
    SendKeys("+{TAB}");
    SendKeys("x");
    EXPECT_EQ(window.ActiveControl(), &window.control("Text1", 1));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // Shift+Tab from the first field wraps to the last control; the typed x goes to that button.
    EXPECT_EQ(window.ActiveControl(), &window.control("Salir"));
    EXPECT_EQ(shifts, QList<int>{1}) << "the Shift key itself reaches the field first";
    EXPECT_EQ(window.get<TextBox>("Text1", 1).Text(), "");
}

} // namespace
