#include "general/ui/ventana_formulario.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/events.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/send_keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace general {
namespace {

constexpr int AnchoVentana = 9600;
// The document hangs a little to the left of the window, behind its edge.
constexpr int IzquierdaDocumento = -300;
constexpr int AnchoBarraDesplazamiento = 160;
// A box above the view comes down to this far below the top edge, in the forms that bring it.
constexpr int MargenSuperior = 200;

// Tab and Shift+Tab are typed as the user types them, so that the focus step reads the Tab key held down and
// the shift state of the keys around it whatever sent them.
void tabula(const QWidget& ventana, bool atras) {
    forms::SendKeys(atras ? QStringLiteral("+{TAB}") : QStringLiteral("{TAB}"), &ventana);
}

} // namespace

VentanaFormulario::VentanaFormulario(const QString& nombre, MarcoEstandar marco, SesionVentanas& sesion,
                                     QString aviso, const Deslizamiento& deslizamiento)
    : VentanaRegistro(nombre, std::move(marco), sesion, std::move(aviso)), deslizamiento_(deslizamiento) {
    // No caption bar, no control box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

void VentanaFormulario::preparaDocumento() {
    // The document scrolls under the bar and beside the scroll bar.
    control(QStringLiteral("barra")).widget()->raise();
    control(QStringLiteral("VScroll1")).widget()->raise();
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        EstadoShift = a.shift;
        teclaEnCaja(a);
    });
    on("Text1", forms::Evento::KeyUp, [this](forms::EventArgs& a) { EstadoShift = a.shift; });
    QWidget* documento = control(QStringLiteral("Panel3d1")).widget();
    documento->installEventFilter(this);
    for (QWidget* parte : documento->findChildren<QWidget*>()) parte->installEventFilter(this);
    for (const char* fondo : {"barra", "Panel1", "Panel2", "Panel3"})
        if (findControl(QString::fromLatin1(fondo)))
            on(QString::fromLatin1(fondo), forms::Evento::Click,
               [this](forms::EventArgs&) { enfocaCampoActual(); });
}

void VentanaFormulario::colocaDocumento() {
    Move(Left(), Top(), AnchoVentana, forms::ScreenHeight());
    forms::Control& documento = control(QStringLiteral("Panel3d1"));
    documento.Move(IzquierdaDocumento, 0, documento.Width(), documento.Height());
    AlturaVisible = forms::ScreenHeight() - 400;
    const int alturaBarra = control(QStringLiteral("barra")).Height();
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    barra.Move(Width() - (AnchoBarraDesplazamiento + 20), 0, AnchoBarraDesplazamiento,
               Height() - alturaBarra);
    // The bottom end first: the top end of 200 would otherwise pull the value of 0 the window opens with.
    const int vista = deslizamiento_.pieSobreBarra ? alturaVisible() : AlturaVisible;
    barra.SetMax(static_cast<std::int16_t>(-(documento.Height() - vista + 150)));
    barra.SetMin(deslizamiento_.minimo);
}

void VentanaFormulario::documentoComoAlAbrir() {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    barra.SetValue(std::clamp(0, std::min(barra.Min(), barra.Max()), std::max(barra.Min(), barra.Max())));
}

int VentanaFormulario::PosicionCampo(int indice) const {
    try {
        const forms::Control& caja = campo(indice);
        const QString tag = caja.Tag();
        const QChar pagina = tag.isEmpty() ? QChar() : tag.front();
        if (pagina < u'1' || pagina > u'3') return 0;
        const forms::Control& panel = control(QStringLiteral("Panel") + pagina);
        return static_cast<std::int16_t>(panel.Top() + caja.Top());
    } catch (const rt::Error& error) {
        MuestraError(error);
        return 0;
    }
}

QRect VentanaFormulario::RectanguloBanner() const {
    const forms::Control& panel = control(QStringLiteral("SSPanel1"), deslizamiento_.panelBanner);
    const forms::Control& banner = control(QStringLiteral("AniGIF1"));
    const int arribaBarra = forms::ScreenHeight() - control(QStringLiteral("barra")).Height();
    return QRect(panel.Left() + banner.Left(),
                 int(std::lround(panel.Top() + banner.Top() / 2.0 + arribaBarra)),
                 panel.Width() - 2 * banner.Left(), banner.Height());
}

// The wheel anywhere on the document moves it as the scroll bar moves it.
bool VentanaFormulario::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::Wheel) return VentanaRegistro::eventFilter(objeto, evento);
    QCoreApplication::sendEvent(control(QStringLiteral("VScroll1")).widget(), evento);
    return true;
}

void VentanaFormulario::enfocaCampoActual() {
    if (CampoActual_ > 0) campo(CampoActual_).SetFocus();
}

void VentanaFormulario::teclaEnCaja(forms::EventArgs& args) {
    (void)args;
}

int VentanaFormulario::alturaVisible() const {
    return AlturaVisible - control(QStringLiteral("barra")).Height();
}

int VentanaFormulario::lugarEnPantalla(int indice) const {
    return control(QStringLiteral("Panel3d1")).Top() + PosicionCampo(indice);
}

void VentanaFormulario::onKeyDown(int& keyCode, int shift) {
    (void)shift;
    try {
        switch (keyCode) {
        case forms::vbKeyPageUp:
            keyCode = 0;
            paginaArriba();
            break;
        case forms::vbKeyPageDown:
            keyCode = 0;
            paginaAbajo();
            break;
        case forms::vbKeyUp:
        case forms::vbKeyDown:
            tabula(*this, keyCode == forms::vbKeyUp);
            keyCode = 0;
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        MuestraError(error);
    }
}

void VentanaFormulario::onKeyPress(int& keyAscii) {
    try {
        if (Desplazando_) {
            keyAscii = 0;
            return;
        }
        if (keyAscii == forms::vbKeyReturn) {
            keyAscii = 0;
            tabula(*this, false);
        } else if (keyAscii == forms::vbKeyEscape) {
            keyAscii = 0;
            teclaEscape();
        }
    } catch (const rt::Error& error) {
        MuestraError(error);
    }
}

bool VentanaFormulario::guardaTabulacion(forms::Control& caja) {
    const int i = caja.Index();
    const int anterior = std::exchange(CampoActual_, i);
    // A Tab never carries the focus from one end of the form over to the other; a box that takes the focus
    // back from the Tab that was leaving it (its figure refused) is no such carry.
    const bool tabulando = forms::isKeyDown(forms::vbKeyTab);
    if (i == 1 && anterior == deslizamiento_.cajas && deslizamiento_.guardaPrimeraCaja && tabulando &&
        EstadoShift == 0) {
        campo(deslizamiento_.cajas).SetFocus();
        return true;
    }
    if (i == deslizamiento_.cajas && anterior == 1 && tabulando && EstadoShift == forms::vbShiftMask) {
        campo(1).SetFocus();
        return true;
    }
    return false;
}

void VentanaFormulario::muestraEnfocada(forms::Control& caja) {
    if (Desplazando_) return;
    caja.setProp("SelStart", caja.prop("Text").toString().size());
    // A box clicked stands where the user saw it: the document moves no box under the pointer.
    if (!focusFromClick()) muestraCaja(caja.Index());
}

// The first boxes glide the document to its top and the last ones to its bottom; any other box out of view
// comes into it.
void VentanaFormulario::muestraCaja(int indice) {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int arriba = control(QStringLiteral("Panel3d1")).Top();
    const int posicion = PosicionCampo(indice);
    if (arriba < barra.Min() && indice <= deslizamiento_.topeArriba) return desliza(barra.Min());
    if (arriba > barra.Max() && indice >= deslizamiento_.topeAbajo) return desliza(barra.Max());
    if (deslizamiento_.bajaCajaDeArriba && arriba + posicion < 0)
        // Never past the page's top: a box near it shows with the page at its top.
        barra.SetValue(std::min<int>(barra.Min(), MargenSuperior - posicion));
    else if (arriba + posicion > alturaVisible())
        barra.SetValue(alturaVisible() - posicion);
}

// Steps of the form's length from where the document stands towards `hasta`, the last one that does not pass
// it. Keys typed meanwhile are dropped; they are taken again when the glide ends, however it ends.
void VentanaFormulario::desliza(int hasta) {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int desde = control(QStringLiteral("Panel3d1")).Top();
    const int paso = hasta >= desde ? deslizamiento_.paso : -deslizamiento_.paso;
    Desplazando_ = true;
    try {
        for (int v = desde; paso > 0 ? v <= hasta : v >= hasta; v += paso) barra.SetValue(v);
    } catch (...) {
        Desplazando_ = false;
        throw;
    }
    Desplazando_ = false;
}

// A screenful up, and the focus to the first box at or below the top edge.
void VentanaFormulario::paginaArriba() {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int cajas = deslizamiento_.cajas;
    for (int i = 1; i <= cajas; ++i) {
        if (lugarEnPantalla(i) < 0) continue;
        const int arriba = control(QStringLiteral("Panel3d1")).Top();
        if (alturaVisible() >= std::abs(arriba))
            barra.SetValue(barra.Min());
        else
            barra.SetValue(barra.Value() + alturaVisible());
        break;
    }
    for (int i = 1; i <= cajas; ++i)
        if (lugarEnPantalla(i) >= 0) return campo(i).SetFocus();
}

// A screenful down; the focus moves to the first box at or below the top edge only when that box comes after
// the current one.
void VentanaFormulario::paginaAbajo() {
    if (!puedeBajarPagina()) return;
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int cajas = deslizamiento_.cajas;
    for (int i = cajas; i >= 1; --i) {
        if (lugarEnPantalla(i) > alturaVisible()) continue;
        const int arriba = control(QStringLiteral("Panel3d1")).Top();
        if (alturaVisible() >= std::abs(barra.Max() - arriba))
            barra.SetValue(barra.Max());
        else
            barra.SetValue(barra.Value() - alturaVisible());
        break;
    }
    for (int i = 1; i <= cajas; ++i) {
        if (lugarEnPantalla(i) < 0) continue;
        if (i > CampoActual_) campo(i).SetFocus();
        return;
    }
}

} // namespace general
