/*
 * Runs modal dialogs without a user by means of InterceptModal, whose function is called with the
 * window that showModal is given. The function plays the user, typing and clicking, and only
 * afterwards does showModal return to the caller. Interceptors nest, the innermost one acting, and
 * a dialog still open when its function ends is unloaded.
 */
#include "demo_window.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"

#include "testkit/printers.h"
#include <QTest>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// A small dialog that asks for a code and hands it back when accepted.
class PideCodigo : public Ventana {
public:
    PideCodigo() : Ventana("PideCodigo") {
        build("pide_codigo");
        on("Aceptar", Evento::Click, [this](EventArgs&) {
            // The text is copied into the dialog object before Unload; the caller reads it there
            // after showModal returns, while the object still exists.
            codigo = get<TextBox>("Text1").Text();
            Unload();
        });
    }
    QString codigo;
};

// The click on Grabar leads through afterGrabar to showModal, then to the interceptor and back,
// all within one call, so the results can be checked straight after click().
TEST(Modal, InterceptedWindowIsActedOnAndClosedBeforeTheCallerGoesOn) {
    DemoWindow caller;
    QString received;
    caller.afterGrabar = [&](EventArgs&) {
        PideCodigo dialog;
        showModal(dialog);
        received = dialog.codigo;
    };

    QStringList seen;
    InterceptModal intercept([&](Ventana& w) {
        seen << w.Name();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.ActiveControl(), &w.control("Text1")) << "focus on the first control, as when shown";
        QTest::keyClicks(w.control("Text1").widget(), "0004217");
        w.get<CommandButton>("Aceptar").click();
        EXPECT_FALSE(w.isLoaded());
    });
    caller.Show();
    caller.get<CommandButton>("Grabar").click();
    // Seven characters are typed and the first five remain in the box, so "0004217" arrives as
    // "00042".
    EXPECT_EQ(received, "00042");
    EXPECT_EQ(seen, QStringList{"PideCodigo"});
    EXPECT_EQ(intercept.count(), 1);
}

TEST(Modal, AWindowTheScriptLeavesOpenIsUnloadedAndTheInnerScriptWins) {
    InterceptModal outer([](Ventana&) { FAIL() << "the inner interceptor acts"; });
    PideCodigo dialog;
    {
        // Does nothing on purpose, which leaves the dialog open when the function ends.
        InterceptModal inner([](Ventana&) {});
        showModal(dialog);
        EXPECT_EQ(inner.count(), 1);
    }
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(outer.count(), 0);
}

} // namespace
