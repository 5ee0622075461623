#include "main/app/menuih.h"

#include "general/ui/bas_general_ventanas.h"
#include "main/settings/form1.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/units.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <algorithm>

namespace app {
namespace {

// The client area, below the menu bar, that holds the window's controls.
const QString kCliente = QStringLiteral("Cliente");

// The link bar sits inside SSPanel2, inset by twice the panel's frame.
constexpr int kMarcoPanel = 30;

} // namespace

MENUIH::MENUIH(SesionPrograma& sesion)
    : Ventana(QStringLiteral("MENUIH")), sesion_(sesion), llamada_(sesion, *this) {
    forms::setApplicationTitle(kTituloPrograma);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBorderStyle(3); // a fixed dialog the size of the screen
    SetBackColor(0xC0C0C0);
    SetKeyPreview(true);
    build(QStringLiteral("menuih"));
    largoLinea_ = get<forms::Line>(QStringLiteral("Line1")).X2();
    const forms::Control& banner = control("AniGIF1");
    const forms::Control& marco = control("SSPanel1", 25);
    RectanguloBanner_ = {banner.Left() + marco.Left(), banner.Top() + marco.Top(),
                         marco.Width() - 2 * banner.Left(), banner.Height()};
    barra_ = new QMenuBar(this);
    barra_->installEventFilter(this);
    construyeMenus();
    on("Label1", forms::Evento::Click, [this](forms::EventArgs&) { abrePaginaPublicidad({}); });
    on("Label6", forms::Evento::Click, [this](forms::EventArgs&) { abrePaginaPublicidad({}); });
    for (const char* etiqueta : {"Logotipo", "Label1", "Label6"})
        control(etiqueta).widget()->setCursor(Qt::PointingHandCursor);
    sesion_.avisos = this;
}

void MENUIH::onLoad() {
    punteroReloj(true);
    Move(0, 0, forms::ScreenWidth(), forms::ScreenHeight());
    cargando_ = true;
    cargaPrograma(sesion_, *this);
    cargando_ = false;
}

void MENUIH::onUnload(int& cancel) {
    // The window shown over this one goes first, with its own closing rules: its edits are never dropped.
    if (ventanaSinEspera_ && !ventanaSinEspera_->Unload()) {
        cancel = 1;
        return;
    }
    cierraPrograma(sesion_, manejador());
    QCoreApplication::exit(0);
}

void MENUIH::muestra() {
    show();
    forms::DoEvents();
}

void MENUIH::onResize() {
    const int alto = barra_->sizeHint().height();
    barra_->setGeometry(0, 0, width(), alto);
    control(kCliente).widget()->setGeometry(0, alto, width(), height() - alto);
    // The line under the menu bar keeps its length, up to the window's edge on a screen narrower than it.
    get<forms::Line>(QStringLiteral("Line1")).SetX2(std::min(largoLinea_, forms::pixelsToTwips(width())));
}

void MENUIH::cargaTerminada(const QString& caption) {
    control("Analiza").SetVisible(false);
    SetCaption(caption);
    punteroReloj(false);
}

void MENUIH::muestraTabla(const QString& fichero, const QString& tabla) {
    control("Labelbase").setProp("Caption", fichero);
    control("Labeltabla").setProp("Caption", tabla);
}

void MENUIH::DoEvents() {
    forms::DoEvents();
}

int MENUIH::mensaje(const QString& texto, int estilo) {
    return forms::MsgBox(texto, estilo);
}

void MENUIH::muestraError(const rt::Error& error) {
    general::MuestraError(error);
}

void MENUIH::enviaTeclas(const QString& teclas) {
    // The keystrokes go to the window in front, which a closed modal window may have left as none.
    activateWindow();
    forms::SendKeys(teclas, this);
}

void MENUIH::punteroReloj(bool reloj) {
    SetMousePointer(reloj ? 11 : 0);
}

void MENUIH::habilitaVentana(bool habilitada) {
    SetEnabled(habilitada);
}

std::uintptr_t MENUIH::manejador() const {
    return reinterpret_cast<std::uintptr_t>(static_cast<const QWidget*>(this));
}

QPoint MENUIH::posicionBarra() const {
    const forms::Control& panel = control("SSPanel2");
    return {panel.Left() + 2 * kMarcoPanel, panel.Top() + 2 * kMarcoPanel};
}

void MENUIH::onKeyDown(int& keyCode, int shift) {
    if (keyCode == forms::vbKeyF12 && shift == forms::vbCtrlMask) return alternaMarcaFuentes("3.11");
    if (keyCode == forms::vbKeyF12 - 1 && shift == forms::vbCtrlMask) return alternaMarcaFuentes("3.10");
    if (keyCode == forms::vbKeyF1 && shift == 0) muestraAyuda();
    if (keyCode == forms::vbKeyF1 + 8 &&
        shift == (forms::vbShiftMask | forms::vbCtrlMask | forms::vbAltMask)) {
        settings::listaEmergente().Elige(QStringLiteral("Revisiones"), sesion_.OrdenLista, {});
    }
}

void MENUIH::alternaMarcaFuentes(const QString& marca) {
    QString& actual = sesion_.MarcaFuentes;
    actual = actual == marca ? QString(4, u' ') : marca;
    SetCaption(QString(3, u' ') + actual);
}

void MENUIH::abrePaginaPublicidad(const QString& ruta) {
    forms::guarded(
        [&] { sesion_.ObjPublicidad.creaOFalla().MostrarExplorador(session::kSitioFabricante + ruta); });
}

} // namespace app
