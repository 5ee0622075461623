// A tab control's pages as the user turns them, by the mouse or the keys: the keys typed next always go into
// a box of the page brought forward, or stay in the box that would not let them go, never on the tab bar.
#include "platform/forms/containers.h"
#include "platform/forms/field_table.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace forms;

namespace {

// A box above three pages, each page with a box of digits, the second page also with a locked box before it.
class Paginas : public Ventana {
public:
    Paginas() : Ventana(QStringLiteral("Paginas")) {
        const ControlSpec controles[] = {
            {Tipo::TextBox, "Text1", 0, 120, 120, 1200, 300},
            {Tipo::TabControl,
             "Tab1",
             -1,
             120,
             600,
             5000,
             2000,
             "",
             "",
             "",
             {{"TabCaptions", "&Uno|&Dos|&Tres"}}},
            {Tipo::TextBox, "Text1", 1, 120, 600, 1200, 300, "", "", "Tab1/0"},
            {Tipo::TextBox, "Text2", -1, 120, 200, 1200, 300, "", "", "Tab1/1", {{"Locked", true}}},
            {Tipo::TextBox, "Text1", 2, 120, 600, 1200, 300, "", "", "Tab1/1"},
            {Tipo::TextBox, "Text1", 3, 120, 600, 1200, 300, "", "", "Tab1/2"},
        };
        build(controles);
        Move(0, 0, 5600, 3000);
        std::vector<FieldRow> filas;
        for (int i = 0; i <= 3; ++i)
            filas.push_back({.control = "Text1", .index = i, .figure = rt::Figure{}});
        campos = std::make_unique<FieldTable>(*this, std::move(filas));
    }
    std::unique_ptr<FieldTable> campos;
};

class PaginasTest : public testing::Test {
public:
    TabControl& pestanas() { return ventana.get<TabControl>("Tab1"); }

protected:
    void SetUp() override {
        ventana.Show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
    Control& caja(int i) { return ventana.control("Text1", i); }
    static void teclea(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
    }
    // Where the keys typed now go: the box that holds the application's focus.
    Control* dondeVanLasTeclas() {
        const QWidget* foco = QApplication::focusWidget();
        for (int i = 0; i <= 3; ++i)
            if (foco && (foco == caja(i).widget() || caja(i).widget()->isAncestorOf(foco))) return &caja(i);
        return nullptr;
    }

    ScriptedMessages mensajes;
    Paginas ventana;
};

TEST_F(PaginasTest, EveryWayOfTurningAPageSendsTheKeysIntoItsFirstBox) {
    const struct {
        const char* como;
        std::function<void(PaginasTest&)> gira;
        int pagina;
    } casos[] = {
        {"a click on its tab",
         [](PaginasTest& t) {
             QTabBar* barra = t.pestanas().tabBar();
             QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(2).center());
         },
         2},
        {"Ctrl+Tab", [](PaginasTest&) { teclea(Qt::Key_Tab, Qt::ControlModifier); }, 0},
        {"Ctrl+Shift+Tab",
         [](PaginasTest&) { teclea(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }, 2},
        {"its access key", [](PaginasTest&) { teclea(Qt::Key_D, Qt::AltModifier); }, 1},
        {"Ctrl+Tab again", [](PaginasTest&) { teclea(Qt::Key_Tab, Qt::ControlModifier); }, 2},
    };
    caja(1).SetFocus();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        c.gira(*this);
        EXPECT_EQ(pestanas().Tab(), c.pagina);
        EXPECT_EQ(dondeVanLasTeclas(), &caja(c.pagina + 1));
        EXPECT_EQ(ventana.ActiveControl(), &caja(c.pagina + 1));
    }
    QTest::keyClicks(QApplication::focusWidget(), "42");
    EXPECT_EQ(caja(3).prop("Text").toString(), "42") << "what is typed next is the box's";
}

// The tab bar and a locked box are no Tab stops: Tab from the box above goes into the page's box.
TEST_F(PaginasTest, TabGoesFromBoxToBoxPastTheTabBarAndALockedBox) {
    pestanas().SetTab(1);
    caja(0).SetFocus();
    teclea(Qt::Key_Tab);
    EXPECT_EQ(ventana.ActiveControl(), &caja(2));
    EXPECT_EQ(dondeVanLasTeclas(), &caja(2));
    teclea(Qt::Key_Tab);
    EXPECT_EQ(ventana.ActiveControl(), &caja(0)) << "round the window";
}

// A box that refused a key asks, as it is left by any way of turning the page, whether what it took stands:
// No keeps the page and the keys in it, Yes turns the page.
TEST_F(PaginasTest, APageTurnedFromABoxThatRefusedAKeyWaitsForItsAnswer) {
    const struct {
        const char* como;
        std::function<void(PaginasTest&)> gira;
    } casos[] = {
        {"a click on the next tab",
         [](PaginasTest& t) {
             QTabBar* barra = t.pestanas().tabBar();
             QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(t.pestanas().Tab() + 1).center());
         }},
        {"Ctrl+Tab", [](PaginasTest&) { teclea(Qt::Key_Tab, Qt::ControlModifier); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        pestanas().SetTab(0);
        caja(1).SetFocus();
        teclea(Qt::Key_X); // refused: the box takes digits
        const qsizetype antes = mensajes.prompts().size();
        mensajes.answer(vbNo);
        c.gira(*this);
        EXPECT_EQ(mensajes.prompts().size(), antes + 1);
        EXPECT_EQ(pestanas().Tab(), 0);
        EXPECT_EQ(dondeVanLasTeclas(), &caja(1));
        mensajes.answer(vbYes);
        c.gira(*this);
        EXPECT_EQ(mensajes.prompts().size(), antes + 2);
        EXPECT_EQ(pestanas().Tab(), 1);
        EXPECT_EQ(dondeVanLasTeclas(), &caja(2));
    }
}

} // namespace
