#include "main/app/brouser.h"

#include "general/ui/bas_general_ventanas.h"
#include "platform/forms/browser_view.h"
#include "platform/forms/keys.h"

namespace app {
namespace {

const char* const kAyudas[] = {"  Pantalla anterior ", "  Pantalla posterior ", "  Cancelar ", "  Salir ",
                               "  Actualizar "};

} // namespace

Brouser::Brouser(QWidget* parent) : Ventana(QStringLiteral("Brouser"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build(QStringLiteral("brouser"));
    on("BotonesWeb", forms::Evento::Click, [this](forms::EventArgs& a) { pulsaBoton(a.index); });
    on("BotonesWeb", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.keyCode != forms::vbKeyF1 + 9) return;
        forms::Control& pagina = control("Pagina");
        pagina.SetVisible(!pagina.Visible());
    });
    on("BotonesWeb", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        if (a.index < 0 || a.index > 4) return;
        float y = 0;
        general::AsignaToolTip(kAyudas[a.index], y, *a.control, *this);
    });
    on("Pagina", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.keyCode != forms::vbKeyReturn) return;
        forms::Control& pagina = control("Pagina");
        control("Timer1").SetEnabled(true);
        navega(pagina.prop("Text").toString());
        pagina.setProp("Text", QString());
    });
    on("Timer1", forms::Evento::Timer, [this](forms::EventArgs&) { tic(); });
    // The view tells the new address before it reports it as its location.
    connect(&get<forms::BrowserView>("brwWebBrowser"), &QTextBrowser::sourceChanged, this,
            [this](const QUrl& lugar) { SetCaption(lugar.toString()); });
}

void Brouser::navega(const QString& direccion) {
    get<forms::BrowserView>("brwWebBrowser").Navigate(direccion);
}

QString Brouser::nombreLugar() const {
    return get<forms::BrowserView>("brwWebBrowser").LocationURL();
}

void Brouser::pulsaBoton(int indice) {
    auto& navegador = get<forms::BrowserView>("brwWebBrowser");
    switch (indice) {
    case 0:
        navegador.GoBack();
        break;
    case 1:
        navegador.GoForward();
        break;
    case 2:
        SetCaption(nombreLugar());
        break;
    case 3:
        Unload();
        break;
    case 4:
        navegador.Refresh();
        break;
    }
}

void Brouser::tic() {
    // The view loads a page before Navigate returns, so by the first tick the page is in: the timer stops
    // and the caption shows where it is.
    control("Timer1").SetEnabled(false);
    SetCaption(nombreLugar());
}

} // namespace app
