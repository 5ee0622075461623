#include "main/app/menuih.h"

#include "general/ui/bas_general_ventanas.h"
#include "main/settings/form1.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/units.h"
#include "platform/system/help.h"

#include <QCoreApplication>
#include <QMenuBar>

namespace app {
namespace {

using forms::ControlSpec;
using forms::Tipo;

const QString kCliente = QStringLiteral("Cliente");
const QString kLogo = QStringLiteral("Picture1");

// The window's controls in twips of its client area, the area below the menu bar ("Cliente").
const std::vector<ControlSpec>& controles() {
    static const std::vector<ControlSpec> tabla = {
        {Tipo::PictureBox, kCliente, -1, 0, 0, 12000, 9000},
        {Tipo::Line,
         "Line1",
         -1,
         0,
         0,
         12000,
         30,
         {},
         {},
         kCliente,
         {{"X1", 0}, {"Y1", 0}, {"X2", 12000}, {"Y2", 0}, {"BorderWidth", 2}}},
        {Tipo::Panel, "SSPanel2", -1, 50, 50, 2100, 6504, {}, {}, kCliente},
        {Tipo::Frame, "Frame1", -1, 2660, 2400, 6420, 1740, {}, {}, kCliente},
        {Tipo::PictureBox, kLogo, -1, 72, 144, 6204, 1524, {}, {}, "Frame1"},
        {Tipo::Label,
         "Logotipo",
         -1,
         600,
         150,
         1200,
         450,
         "Quim",
         {},
         kLogo,
         {{"FontName", "Times New Roman"},
          {"FontSize", 16.8},
          {"FontBold", true},
          {"ForeColor", 0xFFFFFF},
          {"BackColor", 0x800080},
          {"Alignment", 1}}},
        {Tipo::Label,
         "Label6",
         -1,
         1800,
         150,
         1200,
         450,
         "bel",
         {},
         kLogo,
         {{"FontName", "Times New Roman"}, {"FontSize", 16.8}, {"ForeColor", 0}, {"BackStyle", 0}}},
        {Tipo::Label,
         "Label1",
         -1,
         600,
         700,
         3600,
         300,
         kSitioFabricante,
         {},
         kLogo,
         {{"FontName", "Times New Roman"},
          {"FontSize", 10.8},
          {"FontBold", true},
          {"ForeColor", 0x800080},
          {"BackStyle", 0}}},
        {Tipo::Label,
         "Label7",
         -1,
         3300,
         200,
         2700,
         300,
         "VANTREL",
         {},
         kLogo,
         {{"FontName", "Garamond"},
          {"FontSize", 10.8},
          {"FontBold", true},
          {"ForeColor", 0x800000},
          {"BackStyle", 0}}},
        {Tipo::Label,
         "Label4",
         -1,
         600,
         1100,
         3600,
         300,
         "Versión : 4.1.02",
         {},
         kLogo,
         {{"FontName", "Times New Roman"},
          {"FontSize", 9},
          {"FontItalic", true},
          {"ForeColor", 0xC00000},
          {"BackStyle", 0}}},
        {Tipo::Panel,
         "Analiza",
         -1,
         72,
         144,
         6204,
         1524,
         "Espere un momento por favor. Analizando estructura de datos ...",
         {},
         "Frame1"},
        {Tipo::Label,
         "Labelbase",
         -1,
         120,
         1080,
         2900,
         300,
         {},
         {},
         "Analiza",
         {{"FontName", "Arial"}, {"FontSize", 10.8}, {"BackStyle", 0}}},
        {Tipo::Label,
         "Labeltabla",
         -1,
         3100,
         1080,
         2980,
         300,
         {},
         {},
         "Analiza",
         {{"FontName", "Arial"},
          {"FontSize", 10.8},
          {"ForeColor", 0x000080},
          {"Alignment", 1},
          {"BackStyle", 0}}},
        {Tipo::Panel, "SSPanel1", 25, 3000, 5040, 5760, 864, {}, {}, kCliente},
        {Tipo::PictureBox, "AniGIF1", -1, 72, 72, 5628, 732, {}, {}, "SSPanel1(25)"},
        {Tipo::Shape,
         "Shape3",
         -1,
         0,
         0,
         5772,
         876,
         {},
         {},
         "SSPanel1(25)",
         {{"BorderColor", 0xFF8080}, {"BorderWidth", 4}}},
        {Tipo::KeyState, "Insertar", -1, 0, 0, 0, 0, {}, {}, kCliente, {{"Visible", false}}},
    };
    return tabla;
}

// The link bar sits inside SSPanel2, inset by twice the panel's frame.
constexpr int kMarcoPanel = 30;

} // namespace

MENUIH::MENUIH(SesionPrograma& sesion)
    : Ventana(QStringLiteral("MENUIH")), sesion_(sesion), llamada_(sesion, *this) {
    forms::setApplicationTitle(kTituloPrograma);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBackColor(0xC0C0C0);
    SetKeyPreview(true);
    build(controles());
    const forms::Control& banner = control("AniGIF1");
    const forms::Control& marco = control("SSPanel1", 25);
    RectanguloBanner_ = {banner.Left() + marco.Left(), banner.Top() + marco.Top(),
                         marco.Width() - 2 * banner.Left(), banner.Height()};
    barra_ = new QMenuBar(this);
    construyeMenus();
    on("Label1", forms::Evento::Click, [this](forms::EventArgs&) { abrePaginaPublicidad({}); });
    on("Label6", forms::Evento::Click, [this](forms::EventArgs&) { abrePaginaPublicidad({}); });
    for (const char* etiqueta : {"Logotipo", "Label1", "Label6"})
        control(etiqueta).widget()->setCursor(Qt::PointingHandCursor);
    sesion_.datos.avisos = this;
}

void MENUIH::onLoad() {
    punteroReloj(true);
    Move(0, 0, forms::ScreenWidth(), forms::ScreenHeight());
    cargando_ = true;
    cargaPrograma(sesion_, *this);
    cargando_ = false;
}

void MENUIH::onUnload(int&) {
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
    forms::SendKeys(teclas);
}

void MENUIH::punteroReloj(bool reloj) {
    SetMousePointer(reloj ? 11 : 0);
}

void MENUIH::habilitaVentana(bool habilitada) {
    setEnabled(habilitada);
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
    if (keyCode == forms::vbKeyF1 && shift == 0) sys::help().showHelp(0);
    if (keyCode == forms::vbKeyF1 + 8 &&
        shift == (forms::vbShiftMask | forms::vbCtrlMask | forms::vbAltMask)) {
        settings::Form1 revisiones;
        revisiones.Elige(QStringLiteral("Revisiones"), sesion_.general.OrdenLista, {});
    }
}

void MENUIH::alternaMarcaFuentes(const QString& marca) {
    QString& actual = sesion_.general.MarcaFuentes;
    actual = actual == marca ? QString(4, u' ') : marca;
    SetCaption(QString(3, u' ') + actual);
}

void MENUIH::abrePaginaPublicidad(const QString& ruta) {
    if (!sesion_.ObjPublicidad.crea()) return;
    sesion_.ObjPublicidad.objeto()->MostrarExplorador(kSitioFabricante + ruta);
}

} // namespace app
