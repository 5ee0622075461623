#include "demo_window.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/small_controls.h"
#include "platform/forms/text_box.h"

#include "testkit/printers.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace forms;

namespace {

class TextBoxTest : public testing::Test {
protected:
    void SetUp() override { setInsertMode(false); }
    void TearDown() override {
        QApplication::processEvents(); // keystrokes the window queued go to it
        setInsertMode(false);
    }

    TextBox& field(int i) { return window.get<TextBox>("Text1", i); }

    DemoWindow window;
};

TEST_F(TextBoxTest, TypingOverwritesUnlessInsertStateIsOn) {
    const struct {
        const char* text;
        int caret;
        int selected;
        bool insert;
        Qt::Key key;
        const char* expected;
    } cases[] = {
        {"1234", 1, 0, false, Qt::Key_7, "1734"},
        {"1234", 4, 0, false, Qt::Key_7, "12347"},
        {"1234", 1, 2, false, Qt::Key_7, "174"},
        {"1234", 1, 0, true, Qt::Key_7, "17234"},
        {"1234", 2, 0, false, Qt::Key_Backspace, "134"},
        {"12345", 0, 0, false, Qt::Key_9, "92345"}, // a full field still takes overtyped keys
    };
    for (const bool multiLine : {false, true})
        for (const auto& c : cases) {
            TextBox& box = field(4);
            box.SetMultiLine(multiLine);
            box.SetMaxLength(c.text == QStringLiteral("12345") ? 5 : 0);
            box.SetText(c.text);
            box.SetSelStart(c.caret);
            box.SetSelLength(c.selected);
            setInsertMode(c.insert);
            QTest::keyClick(&box, c.key);
            EXPECT_EQ(box.Text(), c.expected)
                << c.text << " caret " << c.caret << " insert " << c.insert << " multi-line " << multiLine;
        }
}

TEST_F(TextBoxTest, MaxLengthCutsTypedAndAssignedText) {
    for (const bool multiLine : {false, true}) {
        TextBox& code = field(1); // MaxLength 5 in the table
        code.SetMultiLine(multiLine);
        code.SetMaxLength(5);
        code.SetText("ABCDEFG");
        EXPECT_EQ(code.Text(), "ABCDE") << multiLine;

        setInsertMode(true);
        code.SetText("123");
        code.SetSelStart(3);
        QTest::keyClicks(&code, "4567");
        EXPECT_EQ(code.Text(), "12345") << multiLine;
        code.SetSelStart(1);
        QTest::keyClick(&code, Qt::Key_9);
        EXPECT_EQ(code.Text(), "12345") << "no room left: the key is refused, multi-line " << multiLine;

        code.SetMaxLength(0);
        code.SetText("ABCDEFG");
        EXPECT_EQ(code.Text(), "ABCDEFG") << "0 means no limit";
        EXPECT_EQ(code.prop("maxlength").toInt(), 0);
    }
}

TEST_F(TextBoxTest, MultiLineBoxKeepsItsTextAndSettingsAndEnterStillMovesOn) {
    TextBox& box = field(2); // MaxLength 3
    box.SetText("abc");
    box.setProp("MultiLine", true);
    EXPECT_EQ(box.Text(), "abc");
    EXPECT_EQ(box.MaxLength(), 3);
    window.Show();
    box.SetFocus();
    QTest::keyClick(&box, Qt::Key_Return); // the window turns Enter into a Tab
    EXPECT_EQ(box.Text(), "abc");
}

TEST_F(TextBoxTest, InsertKeyTogglesTheApplicationStateThatTheKeyStateControlReports) {
    auto& insertar = window.get<KeyState>("Insertar");
    EXPECT_FALSE(insertar.Value());
    QTest::keyClick(&field(2), Qt::Key_Insert);
    EXPECT_TRUE(insertMode());
    EXPECT_TRUE(insertar.Value());
    // The state is the application's: another window's box now inserts too.
    DemoWindow other;
    TextBox& box = other.get<TextBox>("Text1", 4);
    box.SetText("ab");
    box.SetSelStart(0);
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.Text(), "xab");
    QTest::keyClick(&box, Qt::Key_Insert);
    EXPECT_FALSE(insertar.Value());
}

TEST_F(TextBoxTest, ChangeFollowsTypingAndAssignmentButNotLockedTyping) {
    int changes = 0;
    window.on("Text1", Evento::Change, [&](EventArgs& a) {
        EXPECT_EQ(a.index, 3);
        ++changes;
    });
    TextBox& amount = field(3);
    amount.SetText("12");
    amount.SetSelStart(2);
    QTest::keyClick(&amount, Qt::Key_5);
    EXPECT_EQ(changes, 2);

    amount.SetLocked(true);
    QTest::keyClick(&amount, Qt::Key_6);
    EXPECT_EQ(amount.Text(), "125");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(amount.Alignment(), 1);
}

// A box away from the focus shows the start of a text too long for it (a category in a narrow read-only
// box); the focused box keeps its caret after the text, where typing goes on.
TEST_F(TextBoxTest, AnAssignedTextShowsItsStartUnlessTheBoxHasTheFocus) {
    window.Show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TextBox& box = field(4);
    field(3).SetFocus();
    box.SetText("AUXILIAR ADMINISTRATIVO");
    EXPECT_EQ(box.SelStart(), 0);
    box.SetFocus();
    box.SetText("AUXILIAR");
    EXPECT_EQ(box.SelStart(), 8);
}

TEST_F(TextBoxTest, SelectionMembers) {
    TextBox& box = field(4);
    box.SetText("nomina");
    box.SetSelStart(2);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 3);
    EXPECT_EQ(box.SelText(), "min");
    box.SetSelText("X");
    EXPECT_EQ(box.Text(), "noXa");
    EXPECT_EQ(box.SelLength(), 0);
}

} // namespace

// A box with a rule refuses whole every edit that would break it, typed, pasted or dropped, and a paste too
// long for it, which would otherwise be cut; the program's own text stands, and an edit of it is judged.
TEST_F(TextBoxTest, ARuleRefusesWholeEveryEditThatWouldBreakIt) {
    int changes = 0;
    window.on("Text1", Evento::Change, [&](EventArgs&) { ++changes; });
    TextBox& box = field(4);
    box.SetMaxLength(4);
    box.SetRule([](const QString& text) { return !text.contains(u'x'); });
    auto* line = qobject_cast<QLineEdit*>(box.editor());
    const auto paste = [line](const QString& text) {
        QApplication::clipboard()->setText(text);
        line->paste();
    };
    box.SetText("12");
    box.SetSelStart(2);
    const int assigned = changes;
    paste("3x");
    paste("345");
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.Text(), "12");
    EXPECT_EQ(changes, assigned) << "nothing refused reaches the window";
    paste("34");
    EXPECT_EQ(box.Text(), "1234");

    box.SetText("x1");
    EXPECT_EQ(box.Text(), "x1") << "the program's text is not judged";
    box.SetSelStart(2);
    QTest::keyClick(&box, Qt::Key_2);
    paste("9");
    EXPECT_EQ(box.Text(), "x1") << "an edit that keeps it broken is";
    box.SetSelStart(0);
    box.SetSelLength(2);
    paste("7");
    EXPECT_EQ(box.Text(), "7");
}
