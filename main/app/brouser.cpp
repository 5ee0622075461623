#include "main/app/brouser.h"

#include "general/ui/bas_general_ventanas.h"
#include "main/app/animacion_carga.h"
#include "platform/forms/browser_view.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"

namespace app {
namespace {

const char* const kAyudas[] = {"  Pantalla anterior ", "  Pantalla posterior ", "  Cancelar ", "  Salir ",
                               "  Actualizar "};

constexpr int kImagenesCarga = 8;
// The page's frame starts under the buttons; the page sits inside it with this margin.
constexpr int kArribaMarco = 504;
constexpr int kMargenPagina = 72;

} // namespace

Brouser::Brouser(QWidget* parent) : Ventana(QStringLiteral("Brouser"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBorderStyle(1); // fixed single, the size of the screen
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
    on("brwWebBrowser", forms::Evento::DownloadComplete,
       [this](forms::EventArgs&) { SetCaption(navegador().LocationName()); });
}

forms::BrowserView& Brouser::navegador() const {
    return get<forms::BrowserView>("brwWebBrowser");
}

void Brouser::onLoad() {
    Move(0, 0, forms::ScreenWidth(), forms::ScreenHeight());
}

void Brouser::onResize() {
    const int ancho = ScaleWidth();
    const int alto = std::max(0, ScaleHeight() - kArribaMarco);
    control("SSPanel1", 0).Move(0, kArribaMarco, ancho, alto);
    navegador().Move(kMargenPagina, kMargenPagina, std::max(0, ancho - 2 * kMargenPagina),
                     std::max(0, alto - 2 * kMargenPagina));
}

void Brouser::navega(const QString& direccion) {
    navegador().Navigate(direccion);
}

void Brouser::pulsaBoton(int indice) {
    forms::BrowserView& pagina = navegador();
    switch (indice) {
    case 0:
        pagina.GoBack();
        break;
    case 1:
        pagina.GoForward();
        break;
    case 2:
        pagina.Stop();
        SetCaption(pagina.LocationName());
        break;
    case 3:
        Unload();
        break;
    case 4:
        pagina.Refresh();
        break;
    }
}

void Brouser::tic() {
    forms::BrowserView& pagina = navegador();
    if (!pagina.Busy()) {
        control("Timer1").SetEnabled(false);
        SetCaption(pagina.LocationName());
        return;
    }
    SetCaption(QStringLiteral("Abriendo la página ") + pagina.LocationName());
    ++fotograma_;
    setWindowIcon(imagenCarga(fotograma_));
    repaint();
    if (fotograma_ == kImagenesCarga) fotograma_ = 0;
}

} // namespace app
