#include "contracts/modelo/ventana_contrato.h"

#include "store/records/carga_configuracion.h"
#include "store/schema/table_schema.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/files/folders.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/runtime/numbers.h"
#include "platform/system/font_map.h"
#include "platform/system/help.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cmath>
#include <cstdint>

namespace mudral {
namespace {

constexpr int AnchoVentana = 9600;
// The document hangs a little to the left of the window, behind its edge.
constexpr int IzquierdaDocumento = -300;
constexpr int AnchoBarraDesplazamiento = 160;

general::MarcoEstandar marcoDe(const ModelSpec& modelo) {
    return {QString::fromUtf8(modelo.titulo),
            {{"Grabar"},
             {"Cancela"},
             {"Borrar"},
             {"Impresora"},
             {"cmdClausulas", QString::fromUtf8(modelo.ayudaClausulas), modelo.ayudaClausulasAlPasar},
             {"SistemaRed", QStringLiteral("Sistema Red")},
             {"Salir"}},
            QString::fromLatin1(modelo.marco)};
}

// A box in the inactive grey foreground refuses the key; a right-aligned one passes it through the amounts'
// filter.
void teclaSegunAspecto(forms::EventArgs& a) {
    constexpr std::uint32_t GrisInactivo = 0xC0C0C0;
    constexpr int Derecha = 1;
    if (a.control->ForeColor() == GrisInactivo)
        a.keyAscii = 0;
    else if (a.control->prop(QStringLiteral("Alignment")).toInt() == Derecha)
        general::FiltraTeclaImporte(a.keyAscii, *a.control);
}

int camposDeLaTabla(ranuras::Ranura ranura) {
    const schema::TableSchema* tabla = schema::tableForSlot(ranura);
    return tabla ? tabla->fieldCount() : 0;
}

} // namespace

VentanaContrato::VentanaContrato(const ModelSpec& modelo, general::SesionLibreria& sesion,
                                 LibreriaImprContrato& impresion)
    : VentanaContrato(modelo, sesion, impresion, CamposPropios{}) {
    defineCampos(filas());
}

VentanaContrato::VentanaContrato(const ModelSpec& modelo, general::SesionLibreria& sesion,
                                 LibreriaImprContrato& impresion, CamposPropios)
    : VentanaRegistro(QString::fromLatin1(modelo.nombre), marcoDe(modelo), sesion, QString()),
      modelo_(modelo), sesion_(sesion), impresion_(impresion),
      fila_(camposDeLaTabla(modelo.tabla), QString()) {
    // No caption bar, no control box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFont(sys::mappedFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    build(QString::fromLatin1(modelo.layout));
    // The document scrolls under the bar and beside the scroll bar.
    control(QStringLiteral("barra")).widget()->raise();
    control(QStringLiteral("VScroll1")).widget()->raise();
    control(QStringLiteral("Salir")).SetToolTipText(QString::fromUtf8(modelo.ayudaInicialSalir));

    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    if (findControl(QStringLiteral("cmdClausulas")))
        on("cmdClausulas", forms::Evento::Click, [this](forms::EventArgs&) { cmdClausulas_Click(); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Impresora_Click(); });
    const auto desplaza = [this](forms::EventArgs&) {
        control(QStringLiteral("Panel3d1")).SetTop(get<forms::ScrollBar>(QStringLiteral("VScroll1")).Value());
    };
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) { teclaEnCaja(a); });
    on("Text1", forms::Evento::KeyUp, [this](forms::EventArgs& a) { EstadoShift = a.shift; });
    if (modelo.teclasSegunAspecto) on("Text1", forms::Evento::KeyPress, teclaSegunAspecto);
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { Image1_Click(a.index); });
    if (modelo.ordenConRaton) ordenConBoton(QStringLiteral("Image1"));
    on("VScroll1", forms::Evento::Change, desplaza);
    on("VScroll1", forms::Evento::Scroll, desplaza);
    QWidget* documento = control(QStringLiteral("Panel3d1")).widget();
    documento->installEventFilter(this);
    for (QWidget* parte : documento->findChildren<QWidget*>()) parte->installEventFilter(this);
    for (const char* fondo : {"barra", "Panel1", "Panel2", "Panel3"})
        if (findControl(QString::fromLatin1(fondo)))
            on(QString::fromLatin1(fondo), forms::Evento::Click,
               [this](forms::EventArgs&) { enfocaCampoActual(); });
}

void VentanaContrato::onLoad() {
    // A step that fails ends the load: the caller says why and shows no window. The advertising banner is
    // the exception, passed over by the session when it is not installed.
    records::CargaConfiguracion(estado());
    VentanaRegistro::onLoad();
    const int cajas = modelo_.cajas;
    for (int i = 1; i <= cajas; ++i) campo(i).SetTabIndex(i);
    if (modelo_.grabar == LugarGrabar::AntesDeLasCajas)
        control(QStringLiteral("Grabar")).SetTabIndex(0);
    else if (modelo_.grabar == LugarGrabar::TrasLaUltimaCaja)
        control(QStringLiteral("Grabar")).SetTabIndex(cajas + 1);
    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));
    SetHelpContextID(modelo_.contextoAyuda);
    Move(Left(), Top(), AnchoVentana, forms::ScreenHeight());

    forms::Control& documento = control(QStringLiteral("Panel3d1"));
    documento.Move(IzquierdaDocumento, 0, documento.Width(), documento.Height());
    AlturaVisible = forms::ScreenHeight() - 400;
    const int alturaBarra = control(QStringLiteral("barra")).Height();
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    barra.Move(Width() - (AnchoBarraDesplazamiento + 20), 0, AnchoBarraDesplazamiento,
               Height() - alturaBarra);
    // The bottom end first: the top end of 200 would otherwise pull the value of 0 the window opens with.
    barra.SetMax(static_cast<std::int16_t>(-(documento.Height() - AlturaVisible + 150)));
    barra.SetMin(modelo_.topeDesplazamiento);
}

void VentanaContrato::onActivate() {
    if (CampoActual_ == 1) campo(1).SetFocus();
    // Every model opens with the focus in its first key box.
    if (modelo_.activacionBuscaClave || CampoActual_ == 0) enfocaClaveVacia();
}

void VentanaContrato::enfocaClaveVacia() {
    if (general::ConvierteNumero(texto(1)) == 0)
        campo(1).SetFocus();
    else if (general::ConvierteNumero(texto(2)) == 0)
        campo(2).SetFocus();
}

// The wheel anywhere on the document moves it as the scroll bar moves it.
bool VentanaContrato::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::Wheel) return VentanaRegistro::eventFilter(objeto, evento);
    QCoreApplication::sendEvent(control(QStringLiteral("VScroll1")).widget(), evento);
    return true;
}

QRect VentanaContrato::RectanguloBanner() const {
    const forms::Control& panel = control(QStringLiteral("SSPanel1"), 25);
    const forms::Control& banner = control(QStringLiteral("AniGIF1"));
    const int arribaBarra = forms::ScreenHeight() - control(QStringLiteral("barra")).Height();
    return QRect(panel.Left() + banner.Left(),
                 int(std::lround(panel.Top() + banner.Top() / 2.0 + arribaBarra)),
                 panel.Width() - 2 * banner.Left(), banner.Height());
}

void VentanaContrato::enfocaCampoActual() {
    if (CampoActual_ > 0) campo(CampoActual_).SetFocus();
}

void VentanaContrato::teclaEscape() {
    if (!modelo_.guarda()) return Salir();
    // A document is saved once its worker and situation are there.
    if (modelo_.tercera == TerceraCaja::FechaDeEdicion) {
        if (general::ConvierteNumero(texto(1)) != 0 && general::ConvierteNumero(texto(2)) != 0)
            Grabar();
        else
            Salir();
        return;
    }
    const ReglaEscape& regla = modelo_.escape;
    const QString situacion = regla.situacionRecortada ? texto(2).trimmed() : texto(2);
    const bool fecha = regla.fechaPorNumero ? rt::Val(texto(3)) != 0 : !texto(3).trimmed().isEmpty();
    if (rt::Val(texto(1)) != 0 && !situacion.isEmpty() && fecha)
        Grabar();
    else
        Salir();
}

void VentanaContrato::onUnload(int& cancel) {
    // What a window that keeps nothing shows is not asked about: there is nowhere to save it.
    if (!modelo_.guarda()) sinCambios();
    VentanaRegistro::onUnload(cancel);
}

dao::Recordset& VentanaContrato::tablaDe(ranuras::Ranura ranura) const {
    const store::Tabla& t = estado().tabla(ranura);
    if (!t) rt::raise(91);
    return *t;
}

CuentaCotizacion cuentaDeCotizacion(double contrato, double marca) {
    if (contrato == 85 || contrato == 87 || contrato == 97 || (contrato == 421 && marca == 0))
        return CuentaCotizacion::Formacion;
    if (marca == 1) return CuentaCotizacion::Asimilada;
    return CuentaCotizacion::General;
}

} // namespace mudral
