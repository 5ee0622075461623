/*
 * Sends key sequences written in SendKeys notation to a window with menus and checks which menu
 * opens, which entry is active and what runs. In that notation % holds Alt for the next key and
 * names in braces are special keys. MenuWindow writes triggered entries and button clicks to its
 * log, and the tests poll with qWaitFor, which keeps the event loop running so that the keys can
 * be handled.
 */
#include "platform/forms/send_keys.h"
#include "platform/forms/ventana.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// A window with a menu bar as the main program has one, and a button with an "&" key.
class MenuWindow : public Ventana {
public:
    MenuWindow() : Ventana("Menus") {
        // The controls must exist before on() is called, because a handler for an unknown control
        // is refused.
        build("menu_window");
        on("Salir", Evento::Click, [this](EventArgs&) { log << "Salir"; });
        auto* bar = new QMenuBar(this);
        archivos = bar->addMenu("&Archivos");
        // The lambda keeps only the pointer to the text, which is enough because string literals
        // live as long as the program.
        for (const char* entry : {"&Uno", "&Dos"})
            connect(archivos->addAction(entry), &QAction::triggered, this, [this, entry] { log << entry; });
        utilidades = bar->addMenu("&Utilidades");
        utilidades->addAction("&Tres");
        resize(400, 300);
    }
    QMenu* archivos;
    QMenu* utilidades;
    QStringList log;
};

// Gives an empty text while no entry is active, so a polling caller can simply compare and try
// again.
QString activeEntry(const QMenu* menu) {
    return menu->activeAction() ? menu->activeAction()->text() : QString();
}

// Keys are sent as soon as the window shows, before Qt has activated it, as the program does.
TEST(SendKeysMenus, AltLetterOpensTheMenuAndArrowsMoveInIt) {
    // Opening a menu already makes its first entry active, so "%A" gives &Uno, one {DOWN} gives
    // &Dos, and {DOWN}{UP} comes back to &Uno. The letter works in either case.
    const struct {
        const char* keys;
        const char* menu;
        const char* entry;
    } cases[] = {
        {"%A", "&Archivos", "&Uno"},
        {"%A{DOWN}", "&Archivos", "&Dos"},
        {"%a{DOWN}{UP}", "&Archivos", "&Uno"},
        {"%U", "&Utilidades", "&Tres"},
    };
    for (const auto& c : cases) {
        MenuWindow window;
        window.Show();
        SendKeys(c.keys);
        QMenu* menu = QString(c.menu) == "&Archivos" ? window.archivos : window.utilidades;
        EXPECT_TRUE(QTest::qWaitFor([&] { return activeEntry(menu) == c.entry; }, 2000))
            << c.keys << ": " << qPrintable(activeEntry(menu));
        EXPECT_TRUE(menu->isVisible()) << c.keys;
        // Closes the popup before the next case shows its own window.
        menu->close();
    }
}

TEST(SendKeysMenus, EnterRunsTheEntryAndAltKeysPressButtons) {
    const struct {
        const char* keys;
        const char* ran;
    } cases[] = {
        {"%A{DOWN}{ENTER}", "&Dos"},
        {"%S", "Salir"},
    };
    for (const auto& c : cases) {
        MenuWindow window;
        window.Show();
        SendKeys(c.keys);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.log.isEmpty(); }, 2000)) << c.keys;
        // Comparing the whole list also shows that nothing else ran and that the entry ran just
        // once.
        EXPECT_EQ(window.log, QStringList{c.ran}) << c.keys;
        EXPECT_FALSE(window.archivos->isVisible()) << c.keys;
    }
}

TEST(SendKeysMenus, KeysWithAltWaitForTheWindowToBeActivated) {
    MenuWindow window;
    window.Show();
    // Another window holds Qt's activation until a moment after the keys are sent.
    QWidget other;
    other.show();
    other.activateWindow();
    // Without this the other window might not be active yet, and the keys would have nothing to
    // wait for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The timer can fire only once events are processed, so SendKeys is called while the other
    // window is still active.
    QTimer::singleShot(60, &window, [&] { window.activateWindow(); });
    SendKeys("%U");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.utilidades->isVisible(); }, 2000));
}

} // namespace
