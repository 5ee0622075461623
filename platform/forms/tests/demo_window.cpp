/*
 * Builds the window from its layout and attaches handlers that log what happens, so tests can
 * compare the order of events. Keys pass through the form's handlers first, which turn some of
 * them into Tabs or button clicks.
 */
#include "demo_window.h"

#include "platform/forms/keys.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/text_box.h"

using namespace forms;

DemoWindow::DemoWindow() : Ventana("DemoWindow") {
    build("demo_window");
    SetKeyPreview(true);
    Move(0, 0, 6000, 4000);
    // Logged before the hook runs, so whatever the hook sets off appears after this event.
    on("Text1", Evento::GotFocus, [this](EventArgs& a) {
        record("GotFocus", a);
        if (afterGotFocus) afterGotFocus(a);
    });
    on("Text1", Evento::LostFocus, [this](EventArgs& a) {
        record("LostFocus", a);
        if (afterLostFocus) afterLostFocus(a);
    });
    on("Grabar", Evento::GotFocus, [this](EventArgs& a) { record("GotFocus", a); });
    on("Grabar", Evento::LostFocus, [this](EventArgs& a) { record("LostFocus", a); });
    on("Grabar", Evento::Click, [this](EventArgs& a) {
        ++saves;
        if (afterGrabar) afterGrabar(a);
    });
    on("Salir", Evento::Click, [this](EventArgs&) { Unload(); });
    defineProcedure("Imprimir", [this](std::vector<rt::Variant>& args) -> rt::Variant {
        log << "Imprimir " + QString::number(args.size());
        return rt::Variant(true);
    });
}

void DemoWindow::onLoad() {
    log << "Load";
}
void DemoWindow::onActivate() {
    log << "Activate";
}

// A value other than 0 in cancel keeps the window open; the attempt is logged either way.
void DemoWindow::onUnload(int& cancel) {
    log << "Unload";
    cancel = refuseUnload ? 1 : 0;
}

void DemoWindow::onKeyDown(int& keyCode, int shift) {
    // Logged before the code is cleared below, so the log keeps the key that was pressed.
    log << QStringLiteral("FormKeyDown %1 %2").arg(keyCode).arg(shift);

    if (keyCode == vbKeyDown) {
        // Zero swallows the arrow, so the field does not act on it as well as on the Tab.
        keyCode = 0;
        SendKeys("{TAB}");
    } else if (keyCode == vbKeyUp) {
        keyCode = 0;
        SendKeys("+{TAB}");
    }
}

void DemoWindow::onKeyPress(int& keyAscii) {
    if (keyAscii == vbKeyReturn) {

        keyAscii = 0;
        SendKeys("{TAB}");
    } else if (keyAscii == vbKeyEscape) {
        keyAscii = 0;
        if (get<TextBox>("Text1", 1).Text().isEmpty())
            control("Salir").fire(Evento::Click);
        else
            control("Grabar").fire(Evento::Click);
    }
}

// An index below 0 means a control outside an array: "GotFocus Grabar" against "GotFocus
// Text1(2)".
void DemoWindow::record(const QString& what, const EventArgs& args) {
    log << what + u' ' + args.control->Name() +
               (args.index >= 0 ? QStringLiteral("(%1)").arg(args.index) : QString());
}
