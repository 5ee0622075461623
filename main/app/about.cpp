/*
 * Shows a fixed dialog that is set up in the constructor and placed and filled in onLoad. The
 * version text is kept from construction because its label is written only on load.
 */
#include "main/app/about.h"

#include "platform/files/folders.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/help.h"

namespace app {

About::About(QString versionPublicidad, QWidget* parent)
    : Ventana(QStringLiteral("About"), parent), versionPublicidad_(std::move(versionPublicidad)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetBorderStyle(3); // a fixed dialog
    SetCaption(QStringLiteral(" Acerca de ..."));
    SetBackColor(0xC0C0C0);
    // Lets the window see F1 before the control that has the focus.
    SetKeyPreview(true);
    build(QStringLiteral("about"));
    on("cmdOK", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
}

void About::onLoad() {
    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));
    constexpr int ancho = 8004;
    constexpr int alto = 6276;
    // Centred, then raised by 350: a screen 11520 high gives (11520 - 6276) / 2 - 350 = 2272.
    Move((forms::ScreenWidth() - ancho) / 2, (forms::ScreenHeight() - alto) / 2 - 350, ancho, alto);
    control("LabelVerDll").setProp("Caption", versionPublicidad_);
}

void About::onKeyDown(int& keyCode, int shift) {
    if (keyCode == forms::vbKeyF1 && shift == 0) sys::help().showHelp(kContextoAyudaAbout);
}

} // namespace app
