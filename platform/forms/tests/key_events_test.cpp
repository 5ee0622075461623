/*
 * Sends simulated key strokes to one text box of a demo window and compares the key codes,
 * characters and help requests that come out. The fixture builds the window anew for each test,
 * and handlers set with on() either record what reached the control or change the event in place.
 * Setting keyCode or keyAscii to 0 in the event is how a handler swallows a key. Insert mode and
 * the help service are shared by the whole process, so the tests put them back.
 */
#include "demo_window.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/text_box.h"
#include "platform/system/help.h"

#include "testkit/printers.h"
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// The modifier belongs to the mapping: Key_5 gives 53 from the main row and 101 from the keypad,
// while both Enter keys give 13.
TEST(KeyCodes, QtKeysMapToTheOriginalCodesAndBack) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, 112},    {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27}, {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Left, Qt::NoModifier, 37},   {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},  {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_PageUp, Qt::NoModifier, 33}, {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_A, Qt::NoModifier, 65},      {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_Insert, Qt::NoModifier, 45},
        {Qt::Key_Delete, Qt::NoModifier, 46}, {Qt::Key_Period, Qt::NoModifier, 190},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyCodeOf(c.key, c.modifiers), c.code) << c.key;
        // qtKeyOf returns a key without a modifier, so only keys of the main block can make the
        // round trip: 101 would need KeypadModifier to come back as 101.
        if (!(c.modifiers & Qt::KeypadModifier)) {
            EXPECT_EQ(keyCodeOf(qtKeyOf(c.code), {}), c.code);
        }
    }
    // The shift state is a sum of bits: Shift 1, Ctrl 2 and Alt 4, so Shift with Alt gives 5.
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftStateOf(Qt::ControlModifier), 2);
}

class KeyEventsTest : public testing::Test {
protected:
    void SetUp() override { setInsertMode(true); }
    // Runs while the window member still exists, so events left in the queue find a live receiver.
    void TearDown() override {
        QApplication::processEvents(); // keystrokes the window queued go to it, not to the next test's
        setInsertMode(false);
    }
    TextBox& amount() { return window.get<TextBox>("Text1", 3); }
    DemoWindow window;
};

TEST_F(KeyEventsTest, KeyPressMayChangeOrCancelTheCharacter) {
    // An amount filter: "." becomes ",", letters are refused.
    window.on("Text1", Evento::KeyPress, [](EventArgs& a) {
        const bool digit = a.keyAscii >= '0' && a.keyAscii <= '9';
        // Backspace arrives here as a character too. Without its exemption the last branch would
        // turn it into 0 and the box could not be corrected.
        if (a.keyAscii == '.')
            a.keyAscii = ',';
        else if (a.keyAscii != vbKeyBack && !digit && a.keyAscii != ',')
            a.keyAscii = 0;
    });
    // 1 and 2 pass, a becomes 0 and is dropped, the point turns into a comma and 5 passes, which
    // leaves "12,5".
    QTest::keyClicks(&amount(), "12a.5");
    EXPECT_EQ(amount().Text(), "12,5");
    QTest::keyClick(&amount(), Qt::Key_Backspace);
    EXPECT_EQ(amount().Text(), "12,");
}

TEST_F(KeyEventsTest, WindowSeesKeysBeforeTheControlWithTheOriginalCodes) {
    QStringList order;
    window.on("Text1", Evento::KeyDown, [&](EventArgs& a) {
        order << QStringLiteral("Text1(%1) KeyDown %2 %3").arg(a.index).arg(a.keyCode).arg(a.shift);
    });
    window.on("Text1", Evento::KeyPress,
              [&](EventArgs& a) { order << QStringLiteral("KeyPress %1").arg(a.keyAscii); });
    window.on("Text1", Evento::KeyUp,
              [&](EventArgs& a) { order << QStringLiteral("KeyUp %1").arg(a.keyCode); });
    // QTest presses and releases Shift itself around F2, hence code 16 before 113 on the way down
    // and after it on the way up. F2 has no character, so it gives no KeyPress.
    QTest::keyClick(&amount(), Qt::Key_F2, Qt::ShiftModifier);
    QTest::keyClick(&amount(), Qt::Key_B);
    // The window logs other events as well; only its key entries matter here.
    window.log.removeIf([](const QString& s) { return !s.startsWith("FormKeyDown"); });
    EXPECT_EQ(window.log, (QStringList{"FormKeyDown 16 1", "FormKeyDown 113 1", "FormKeyDown 66 0"}));
    EXPECT_EQ(order, (QStringList{"Text1(3) KeyDown 16 1", "Text1(3) KeyDown 113 1", "KeyUp 113", "KeyUp 16",
                                  "Text1(3) KeyDown 66 0", "KeyPress 98", "KeyUp 66"}));
}

TEST_F(KeyEventsTest, KeyCodeZeroInPreviewKeepsTheKeyFromTheControl) {
    int controlSaw = 0;
    window.on("Text1", Evento::KeyDown, [&](EventArgs&) { ++controlSaw; });
    amount().SetText("123");
    // The caret starts at the end, so a caret still at 3 afterwards shows that the key moved
    // nothing in this box.
    amount().SetSelStart(3);
    QTest::keyClick(&amount(), Qt::Key_Down); // the demo window turns it into a Tab
    EXPECT_EQ(controlSaw, 0);
    EXPECT_EQ(amount().SelStart(), 3);
}

TEST_F(KeyEventsTest, EscapeInTheWindowRunsItsOwnActionNotTheDialogsDefault) {
    window.Show();
    // The content of Text1(1) decides what Escape does: with a number in it the window saves and
    // stays loaded, and once it is emptied the same key unloads the window.
    window.get<TextBox>("Text1", 1).SetText("00001");
    QTest::keyClick(&amount(), Qt::Key_Escape);
    EXPECT_EQ(window.saves, 1);
    EXPECT_TRUE(window.isLoaded());
    window.get<TextBox>("Text1", 1).SetText("");
    QTest::keyClick(&amount(), Qt::Key_Escape);
    EXPECT_FALSE(window.isLoaded());
}

TEST_F(KeyEventsTest, F1AsksHelpForTheWindowsContextUnlessAHandlerTookIt) {
    // The empty viewer keeps a help window from opening during the test; the previous one is put
    // back at the end.
    const sys::HelpService::Viewer previous = sys::help().setViewer([](const sys::HelpRequest&) {});
    const auto asked = [] { return sys::help().requests().size(); };
    // The list of requests belongs to the shared service and may already hold entries, so the test
    // counts from here.
    const auto before = asked();
    QTest::keyClick(&amount(), Qt::Key_F1); // no context: nothing asked
    EXPECT_EQ(asked(), before);

    window.SetHelpContextID(3001);
    QTest::keyClick(&amount(), Qt::Key_F1);
    ASSERT_EQ(asked(), before + 1);
    EXPECT_EQ(sys::help().requests().back().context, 3001);

    QTest::keyClick(&amount(), Qt::Key_F1, Qt::ShiftModifier); // only F1 alone asks
    window.on("Text1", Evento::KeyDown, [](EventArgs& a) {
        if (a.keyCode == vbKeyF1) a.keyCode = 0;
    });
    QTest::keyClick(&amount(), Qt::Key_F1);
    // One check covers both strokes: neither Shift+F1 nor the F1 whose code the handler set to 0
    // added a request.
    EXPECT_EQ(asked(), before + 1);
    sys::help().setViewer(previous);
}

} // namespace
