/*
 * Checks the order in which focus events reach a window's handlers, whether the focus moves by
 * key, by code or by mouse. DemoWindow writes each event to its log, and the tests compare that
 * log with the expected sequence. Tabs sent by the window's own key handlers are queued, so those
 * tests must let the event loop run before they look at the result.
 */
#include "demo_window.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/text_box.h"

#include "testkit/printers.h"
#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace forms;

namespace {

class FocusTest : public testing::Test {
protected:
    // Events left by an earlier test are handled first. Clearing the log after Show drops the
    // opening events, so each test starts with the focus on Text1(1) and an empty log.
    void SetUp() override {
        settle();
        window.Show();
        window.log.clear();
    }
    TextBox& field(int i) { return window.get<TextBox>("Text1", i); }
    // Key presses add FormKeyDown lines of their own, which would otherwise sit between the focus
    // events.
    QStringList focusLog() const {
        QStringList l = window.log;
        l.removeIf([](const QString& s) { return s.startsWith("FormKeyDown"); });
        return l;
    }
    void TearDown() override { settle(); }
    // Handling one event may queue another, so a single pass might not be enough.
    static void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    DemoWindow window;
};

// Uses no fixture, because the fixture clears the very entries checked here.
TEST(FocusOnShow, LoadActivateThenTheFirstControlOfTheTabOrder) {
    DemoWindow window;
    window.Show();
    EXPECT_EQ(window.log, (QStringList{"Load", "Activate", "GotFocus Text1(1)"}));
    // The name is given in lower case on purpose: controls are found whatever the case.
    EXPECT_EQ(window.ActiveControl(), &window.control("text1", 1));
}

TEST_F(FocusTest, TabAndShiftTabMoveInTabOrderRaisingLostThenGot) {
    QTest::keyClick(&field(1), Qt::Key_Tab);
    QTest::keyClick(&field(2), Qt::Key_Tab, Qt::ShiftModifier);
    field(4).SetFocus();
    window.log.clear();
    QTest::keyClick(&field(4), Qt::Key_Tab); // on to the button bar
    EXPECT_EQ(focusLog(), (QStringList{"LostFocus Text1(4)", "GotFocus Grabar"}));

    // Salir is now last in the order, so Tab wraps to Grabar. Leaving Salir logs nothing because
    // the window has no LostFocus handler for it.
    window.control("Grabar").SetTabIndex(0); // before the fields, wrapping round from the last control
    window.control("Salir").SetFocus();
    window.log.clear();
    QTest::keyClick(window.control("Salir").widget(), Qt::Key_Tab);
    EXPECT_EQ(focusLog(), (QStringList{"GotFocus Grabar"}));
    EXPECT_EQ(window.control("Grabar").TabIndex(), 0);
}

TEST_F(FocusTest, TabSequenceEventsInOrder) {
    QTest::keyClick(&field(1), Qt::Key_Tab);
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, the form used in the test
    // above; both must move back.
    QTest::keyClick(&field(2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusLog(), (QStringList{"LostFocus Text1(1)", "GotFocus Text1(2)", "LostFocus Text1(2)",
                                       "GotFocus Text1(1)"}));
}

TEST_F(FocusTest, EnterAndArrowsSendTabsThatMoveAfterTheHandlerReturns) {
    QTest::keyClick(&field(1), Qt::Key_Return);
    EXPECT_TRUE(focusLog().isEmpty()) << "the Tab is queued, not typed inside the handler";
    // Delivers the queued Tab; until then the focus is still on Text1(1).
    settle();
    EXPECT_EQ(window.ActiveControl(), &window.control("Text1", 2));
    QTest::keyClick(&field(2), Qt::Key_Down);
    settle();
    // The path is 1 to 2 by Enter, 2 to 3 by Down and 3 back to 2 by Up.
    QTest::keyClick(&field(3), Qt::Key_Up);
    settle();
    EXPECT_EQ(focusLog(), (QStringList{"LostFocus Text1(1)", "GotFocus Text1(2)", "LostFocus Text1(2)",
                                       "GotFocus Text1(3)", "LostFocus Text1(3)", "GotFocus Text1(2)"}));
}

TEST_F(FocusTest, SetFocusFromAHandlerRunsTheOldLostFocusBeforeItReturns) {
    window.afterGrabar = [&](EventArgs&) {
        field(3).SetFocus();
        window.log << "after SetFocus";
    };
    // Firing the click directly does not give Grabar the focus, so Text1(1) is the field that
    // loses it.
    window.control("Grabar").fire(Evento::Click);
    EXPECT_EQ(focusLog(), (QStringList{"LostFocus Text1(1)", "GotFocus Text1(3)", "after SetFocus"}));
}

TEST_F(FocusTest, LostFocusSendingTheFocusBackKeepsTheNewControlOutOfIt) {
    // A check on leaving refuses an empty field and gives the focus back to it.
    window.afterLostFocus = [&](EventArgs& a) {
        // Runs in the middle of the Tab's move, so the move to Text1(2) has to be dropped and that
        // field never logs a GotFocus.
        if (a.index == 1 && field(1).Text().isEmpty()) field(1).SetFocus();
    };
    QTest::keyClick(&field(1), Qt::Key_Tab);
    EXPECT_EQ(focusLog(), (QStringList{"LostFocus Text1(1)", "GotFocus Text1(1)"}));
    EXPECT_EQ(window.ActiveControl(), &window.control("Text1", 1));
}

TEST_F(FocusTest, TheTabKeyReadsAsDownWhileTheFocusMovesOnlyForATab) {
    QList<bool> tabDown;
    // Samples the key at the moment a field gets the focus: true for the Tab, false for the
    // SetFocus made by code.
    window.afterGotFocus = [&](EventArgs&) { tabDown << isKeyDown(vbKeyTab); };
    QTest::keyClick(&field(1), Qt::Key_Tab);
    field(4).SetFocus();
    EXPECT_EQ(tabDown, (QList<bool>{true, false}));
    EXPECT_FALSE(isKeyDown(vbKeyTab)) << "released after the click";
}

// A Tab pressed in a form and released in another window (the message box its press opened) is up again:
// the form's next focus step reads no Tab held.
TEST_F(FocusTest, AKeyReleasedInAnotherWindowIsUpForTheForms) {
    // A plain widget, not a Ventana, so the key state must be tracked beyond the forms' own key
    // events.
    QWidget mensaje;
    mensaje.show();
    QTest::keyPress(&field(1), Qt::Key_Tab);
    EXPECT_TRUE(isKeyDown(vbKeyTab));
    QTest::keyRelease(&mensaje, Qt::Key_Tab);
    EXPECT_FALSE(isKeyDown(vbKeyTab));
}

TEST_F(FocusTest, TheWindowLosingActivationRaisesNothing) {
    QWidget* box = field(1).widget();
    // The reason tells Qt's switch of active window apart from a real move between controls, so
    // neither event may be logged.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(box, &out);
    QApplication::sendEvent(&window, &deactivate);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    QApplication::sendEvent(box, &in);
    EXPECT_TRUE(focusLog().isEmpty()) << focusLog().join(", ").toStdString();

    // Between two of our windows, Activate runs again on the way back.
    DemoWindow other;
    // Showing the second window makes it the active one, so the same activate event now counts as
    // a return. The field kept its focus, hence no GotFocus.
    other.Show();
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(focusLog(), QStringList{"Activate"});
}

TEST_F(FocusTest, AClickGivingQtFocusRaisesTheSameEvents) {
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    // Only the FocusIn is sent; the LostFocus must come from the window's own knowledge of which
    // control was active.
    QApplication::sendEvent(field(4).widget(), &in);
    EXPECT_EQ(focusLog(), (QStringList{"LostFocus Text1(1)", "GotFocus Text1(4)"}));
}

TEST_F(FocusTest, HiddenOrDisabledControlsAreSkippedAndRefuseSetFocus) {
    // With 2 hidden and 3 disabled, one Tab from 1 has to land on 4.
    field(2).SetVisible(false);
    field(3).SetEnabled(false);
    QTest::keyClick(&field(1), Qt::Key_Tab);
    EXPECT_EQ(window.ActiveControl(), &window.control("Text1", 4));
    try {
        field(3).SetFocus();
        FAIL() << "a disabled control cannot take the focus";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

} // namespace
