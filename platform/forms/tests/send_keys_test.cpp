#include "demo_window.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/text_box.h"

#include "testkit/printers.h"
#include <QApplication>
#include <QTest>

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

// Keys sent for a window and not yet typed when it is destroyed are lost: a window opened later (the next
// run of a program in the same process) never receives them, nor finds their key held down, while it gets
// the keys sent for itself.
TEST(SendKeys, KeysNotYetTypedDieWithTheirWindow) {
    {
        DemoWindow sender;
        sender.Show();
        SendKeys("{TAB}ab", &sender);
        EXPECT_TRUE(QTest::qWaitFor([] { return isKeyDown(vbKeyTab); }, 2000)) << "the Tab is pressed";
        EXPECT_TRUE(KeysPending());
    }
    DemoWindow later;
    later.Show();
    SendKeys("c", &later);
    EXPECT_TRUE(QTest::qWaitFor([] { return !KeysPending(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(later.get<TextBox>("Text1", 1).Text(), "c");
    EXPECT_FALSE(isKeyDown(vbKeyTab)) << "the Tab's release is lost with its window, not its key held";
}

} // namespace
