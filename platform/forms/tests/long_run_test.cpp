#include "demo_window.h"

#include "platform/forms/buttons.h"
#include "platform/forms/long_run.h"
#include "platform/forms/screen.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace forms;

// A click that arrives while the run lets events through (queued before the button was disabled, or
// the default button's Enter) finds the run going and starts nothing; the button is off during the run
// and back as it was after it, also when the run ends by an error.
TEST(LongRun, ASecondStartDuringTheRunIsIgnoredAndTheButtonComesBack) {
    DemoWindow window;
    window.Show();
    Control& grabar = window.control("Grabar");
    int runs = 0, refused = 0;
    bool disabledDuringRun = false;
    window.afterGrabar = [&](EventArgs&) {
        LongRun run(window, "Grabar", {&grabar});
        if (!run.started()) {
            ++refused;
            return;
        }
        ++runs;
        disabledDuringRun = !grabar.Enabled() && LongRun::running(window, "grabar");
        QTimer::singleShot(0, &window, [&] { grabar.fire(Evento::Click); });
        for (int i = 0; i < 5; ++i) DoEvents();
    };
    grabar.fire(Evento::Click);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(disabledDuringRun);
    EXPECT_TRUE(grabar.Enabled());
    EXPECT_FALSE(LongRun::running(window, "Grabar"));

    // A run that fails still lets the next one start.
    window.afterGrabar = [&](EventArgs&) {
        LongRun run(window, "Grabar", {&grabar});
        ASSERT_TRUE(run.started());
        ++runs;
        rt::raise(5);
    };
    EXPECT_ANY_THROW(grabar.fire(Evento::Click));
    EXPECT_TRUE(grabar.Enabled());
    EXPECT_FALSE(LongRun::running(window, "Grabar"));
}

// A button the window had disabled before the run stays disabled after it.
TEST(LongRun, AStarterDisabledBeforeTheRunStaysDisabled) {
    DemoWindow window;
    Control& salir = window.control("Salir");
    salir.SetEnabled(false);
    { LongRun run(window, "Grabar", {&salir}); }
    EXPECT_FALSE(salir.Enabled());
}

// The focused button the run turns off keeps the focus: the next box does not take it during the run, so
// neither its enter step runs then nor its leave step afterwards.
TEST(LongRun, AFocusedStarterKeepsTheFocus) {
    DemoWindow window;
    window.Show();
    DoEvents();
    Control& grabar = window.control("Grabar");
    grabar.SetFocus();
    ASSERT_TRUE(grabar.widget()->hasFocus());
    window.log.clear();
    window.afterGrabar = [&](EventArgs&) {
        LongRun run(window, "Grabar", {&grabar});
        for (int i = 0; i < 3; ++i) DoEvents();
    };
    grabar.fire(Evento::Click);
    DoEvents();
    EXPECT_EQ(window.log, QStringList());
    EXPECT_EQ(window.ActiveControl(), &grabar);
    EXPECT_TRUE(grabar.widget()->hasFocus());
}

// A run that refuses its window's closing keeps it open while it goes, whoever asks (the close box, Esc, an
// Unload by name), and lets it close once it ended; a run that allows it, as one that ends by unloading its
// own window, does not stand in the way.
TEST(LongRun, ARunThatRefusesClosingKeepsItsWindowOpenUntilItEnds) {
    for (const LongRun::Closing closing : {LongRun::Closing::Refused, LongRun::Closing::Allowed}) {
        const bool refused = closing == LongRun::Closing::Refused;
        SCOPED_TRACE(refused);
        DemoWindow window;
        window.Show();
        {
            LongRun run(window, "Grabar", {}, closing);
            EXPECT_EQ(LongRun::holdsOpen(window), refused);
            EXPECT_EQ(window.Unload(), !refused);
            EXPECT_EQ(window.isVisible(), refused);
        }
        EXPECT_FALSE(LongRun::holdsOpen(window));
        if (refused) {
            EXPECT_TRUE(window.Unload());
        }
        EXPECT_FALSE(window.isVisible());
    }
}
