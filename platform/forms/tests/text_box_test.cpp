#include "demo_window.h"

#include "platform/forms/figure_entry.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/small_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include "testkit/printers.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>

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

// A box of a figure takes what a user's edit leaves only when it is that figure on its way: a key, a paste
// or a drop that would break it, or a paste too long for the box (which would otherwise be cut), is refused
// whole and sounds. The decimal comma may be typed as "." and moved by typing it elsewhere; a paste's
// blanks at the ends go. The program's own text stands, and an edit of it is judged.
TEST_F(TextBoxTest, AFigureRefusesWholeEveryEditThatWouldBreakIt) {
    ScriptedMessages mensajes;
    TextBox& box = field(4);
    box.SetMaxLength(7);
    box.SetFigure({2, false, 1000});
    auto* line = qobject_cast<QLineEdit*>(box.editor());
    const struct {
        const char* text;
        int caret;
        int selected;
        const char* typed; // keys typed, or the text pasted after "^"
        const char* left;
        int refused;
    } cases[] = {
        {"", 0, 0, "12.5", "12,5", 0},
        {"", 0, 0, "1.000,50", "1,00", 4},
        {"", 0, 0, "12,3,4", "12,34", 1},
        {"", 0, 0, "1e1", "11", 1},
        {"", 0, 0, "-8", "8", 1},
        {"", 0, 0, "+50", "50", 1},
        {"", 0, 0, "1001", "100", 1},
        {"100,00", 0, 0, "50,00", "50,00", 0}, // typed in front, the figure starts anew
        {"11,94", 0, 0, "5", "5", 0},
        {"100,00", 1, 0, "5,", "15,00", 0}, // overtyped, the comma moves to where it is typed
        {"12,50", 1, 0, "8,5", "18,50", 0},
        {"100,00", 6, 0, "5", "100,00", 1},
        {"100,00", 6, 0, ",5", "100,00", 2},
        {"100,00", 0, 6, "50", "50", 0},
        {"12", 2, 0, " ", "12", 1},
        {"100,00", 0, 6, "^ 12,00 ", "12,00", 0},
        {"100,00", 0, 6, "^12.5", "12,5", 0},
        {"100,00", 0, 6, "^\u221212", "100,00", 1},
        {"100,00", 0, 6, "^00000001", "100,00", 1},
        {"100,00", 6, 0, "^12,00", "100,00", 1},
        {"x1", 2, 0, "2", "x1", 1}, // the program's text stands, an edit that keeps it broken does not
        {"x1", 0, 2, "7", "7", 0},
    };
    for (const auto& c : cases) {
        box.SetText(c.text);
        box.SetSelStart(c.caret);
        box.SetSelLength(c.selected);
        box.ForgetRefused();
        const int beeps = mensajes.beeps();
        const QString typed = QString::fromUtf8(c.typed);
        if (typed.startsWith(u'^')) {
            QApplication::clipboard()->setText(typed.mid(1));
            line->paste();
        } else {
            QTest::keyClicks(&box, typed);
        }
        EXPECT_EQ(box.Text(), c.left) << c.text << " + " << c.typed;
        EXPECT_EQ(box.Refused(), c.refused) << c.text << " + " << c.typed;
        EXPECT_EQ(mensajes.beeps() - beeps, c.refused) << c.text << " + " << c.typed;
    }
}

// A whole number is of a fixed width (an account, an affiliation, a code): a digit typed at any place of it
// replaces the digit there and no other, as in any text; only an amount, a figure with decimals, is started
// anew by a key typed at its start.
TEST_F(TextBoxTest, AWholeNumberIsOvertypedDigitByDigitAndAnAmountStartsAnew) {
    ScriptedMessages mensajes;
    TextBox& box = field(4);
    const struct {
        int decimals;
        const char* text;
        int caret;
        const char* typed;
        const char* left;
    } cases[] = {
        {0, "1234567", 0, "9", "9234567"}, {0, "1234567", 1, "9", "1934567"},
        {0, "1234567", 6, "0", "1234560"}, {0, "31", 0, "92", "92"},
        {0, "00001", 0, "2", "20001"},     {2, "100,00", 0, "5", "5"},
        {2, "11,94", 1, "5", "15,94"},
    };
    for (const auto& c : cases) {
        box.SetFigure({c.decimals, false});
        box.SetText(c.text);
        box.SetSelStart(c.caret);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.Text(), c.left) << c.text << " at " << c.caret << " + " << c.typed;
    }
    EXPECT_EQ(mensajes.beeps(), 0);
}

// Every number conversion of a text a box handed out marks that box as read as a number, however the text
// came (its Text, its property, a copy of either, a Variant) and even when empty; a text the box no longer
// holds, or one made otherwise, marks none.
TEST_F(TextBoxTest, ANumberConversionOfABoxsTextMarksTheBox) {
    const std::function<void(TextBox&)> lecturas[] = {
        [](TextBox& b) { rt::Val(b.Text()); },
        [](TextBox& b) { rt::textToNumber(b.prop("Text").toString()); },
        [](TextBox& b) { rt::Format(rt::Variant(b.Text()), QStringLiteral("000")); },
        [](TextBox& b) { (void)rt::Variant(b.Text()).isNumeric(); },
        [](TextBox& b) {
            const QString copia = b.Text();
            rt::Val(copia.trimmed());
        },
    };
    field(3).SetFigure({0, false});
    for (const char* texto : {"12", ""})
        for (const auto& lee : lecturas) {
            TextBox& box = field(3);
            box.setProperty(kReadAsNumber, false);
            box.SetText(QString::fromLatin1(texto));
            lee(box);
            EXPECT_TRUE(box.property(kReadAsNumber).toBool()) << "«" << texto << "»";
        }
    TextBox& box = field(3);
    box.setProperty(kReadAsNumber, false);
    box.SetText(QStringLiteral("12"));
    const QString antes = box.Text();
    box.SetText(QStringLiteral("13"));
    (void)box.Text();
    rt::Val(antes);
    rt::Val(QStringLiteral("13"));
    EXPECT_FALSE(box.property(kReadAsNumber).toBool());
}
