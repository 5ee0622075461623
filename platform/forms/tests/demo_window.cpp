#include "demo_window.h"

#include "platform/forms/keys.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/text_box.h"

using namespace forms;

namespace {

const ControlSpec kControles[] = {
    {Tipo::Panel, "Panel1", -1, 0, 0, 6000, 3000},
    {Tipo::TextBox, "Text1", 1, 120, 120, 1200, 285, {}, "1,N1[040,285]", "Panel1", {{"MaxLength", 5}}},
    {Tipo::TextBox, "Text1", 2, 120, 480, 1200, 285, {}, "1,N1[040,290]", "Panel1", {{"MaxLength", 3}}},
    {Tipo::TextBox, "Text1", 3, 120, 840, 1200, 285, {}, "1,N1[040,295]", "Panel1", {{"Alignment", 1}}},
    {Tipo::TextBox, "Text1", 4, 120, 1200, 3000, 285, {}, "2,N1[040,100]", "Panel1"},
    {Tipo::Panel, "barra", -1, 0, 0, 6000, 720, {}, {}, {}, {{"Align", 2}}},
    {Tipo::CommandButton, "Grabar", -1, 120, 100, 516, 516, "&Grabar", {}, "barra"},
    {Tipo::CommandButton, "Salir", -1, 5000, 100, 516, 516, "&Salir", {}, "barra"},
    {Tipo::KeyState, "Insertar", -1, 0, 0, 0, 0, {}, {}, "Panel1"},
};

} // namespace

DemoWindow::DemoWindow() : Ventana("DemoWindow") {
    build(kControles);
    SetKeyPreview(true);
    Move(0, 0, 6000, 4000);
    for (const char* field : {"Text1"}) {
        on(field, Evento::GotFocus, [this](EventArgs& a) { record("GotFocus", a); });
        on(field, Evento::LostFocus, [this](EventArgs& a) { record("LostFocus", a); });
    }
    on("Grabar", Evento::GotFocus, [this](EventArgs& a) { record("GotFocus", a); });
    on("Grabar", Evento::LostFocus, [this](EventArgs& a) { record("LostFocus", a); });
    on("Grabar", Evento::Click, [this](EventArgs&) { ++saves; });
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

void DemoWindow::onUnload(int& cancel) {
    log << "Unload";
    cancel = refuseUnload ? 1 : 0;
}

void DemoWindow::onKeyDown(int& keyCode, int shift) {
    log << QStringLiteral("FormKeyDown %1 %2").arg(keyCode).arg(shift);

    if (keyCode == vbKeyDown) {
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

void DemoWindow::record(const QString& what, const EventArgs& args) {
    log << what + u' ' + args.control->Name() +
               (args.index >= 0 ? QStringLiteral("(%1)").arg(args.index) : QString());
}
