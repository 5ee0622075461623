// The contract window's keyboard: Enter and the arrows as Tab and Shift+Tab, the page keys, and the focus
// step that shows a box where the user can see it.
#include "contracts/modelo/ventana_contrato.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/send_keys.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mudral {
namespace {

constexpr int PrimerCampo = 1;
// A box above the view comes down to this far below the top edge, in the models that bring it.
constexpr int MargenSuperior = 200;

// Tab and Shift+Tab are typed as the user types them, so that the focus step reads the Tab key held down and
// the shift state of the keys around it whatever sent them.
void tabula(bool atras) {
    forms::SendKeys(atras ? QStringLiteral("+{TAB}") : QStringLiteral("{TAB}"));
}

} // namespace

int VentanaContrato::alturaVisible() const {
    return AlturaVisible - control(QStringLiteral("barra")).Height();
}

int VentanaContrato::lugarEnPantalla(int indice) const {
    return control(QStringLiteral("Panel3d1")).Top() + PosicionCampo(indice);
}

void VentanaContrato::onKeyDown(int& keyCode, int shift) {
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
            tabula(keyCode == forms::vbKeyUp);
            keyCode = 0;
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaContrato::onKeyPress(int& keyAscii) {
    try {
        if (Desplazando_) {
            keyAscii = 0;
            return;
        }
        if (keyAscii == forms::vbKeyReturn) {
            keyAscii = 0;
            tabula(false);
        } else if (keyAscii == forms::vbKeyEscape) {
            keyAscii = 0;
            teclaEscape();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaContrato::teclaEnCaja(forms::EventArgs& args) {
    EstadoShift = args.shift;
    const std::vector<int>& consultas = modelo_.cajasConConsulta;
    if (args.keyCode == forms::vbKeyF2 &&
        std::find(consultas.begin(), consultas.end(), args.index) != consultas.end())
        Image1_Click(args.index);
}

void VentanaContrato::fechaDeEdicion() {
    if (modelo_.tercera == TerceraCaja::FechaDeEdicion)
        ponTexto(3, rt::Format(rt::Today(), QStringLiteral("dd/mm/yy")));
}

void VentanaContrato::entra(forms::Control& caja) {
    try {
        fechaDeEdicion();
        const int i = caja.Index();
        CampoActual_ = i;
        // A Tab never carries the focus from one end of the form over to the other.
        const bool tabulando = forms::isKeyDown(forms::vbKeyTab);
        if (i == PrimerCampo && modelo_.guardaPrimeraCaja && tabulando && EstadoShift == 0) {
            campo(modelo_.cajas).SetFocus();
            return;
        }
        // The start date is edited as DDMMAA, the form its check reads.
        if (i == 3 && modelo_.tercera == TerceraCaja::FechaDeInicio) general::EntraFecha(caja);
        if (i == modelo_.cajas && tabulando && EstadoShift == forms::vbShiftMask) {
            campo(PrimerCampo).SetFocus();
            return;
        }
        if (Desplazando_) return;
        caja.setProp("SelStart", caja.prop("Text").toString().size());
        muestraCaja(i);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The first box glides the document to its top and the last ones to its bottom; any other box out of view
// comes into it.
void VentanaContrato::muestraCaja(int indice) {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int arriba = control(QStringLiteral("Panel3d1")).Top();
    const int posicion = PosicionCampo(indice);
    if (arriba < barra.Min() && indice <= PrimerCampo) return desliza(barra.Min());
    if (arriba > barra.Max() && indice >= modelo_.ultimoCampoDeslizamiento) return desliza(barra.Max());
    if (modelo_.bajaCajaDeArriba && arriba + posicion < 0)
        // Never past the page's top: a box near it shows with the page at its top.
        barra.SetValue(std::min<int>(barra.Min(), MargenSuperior - posicion));
    else if (arriba + posicion > alturaVisible())
        barra.SetValue(alturaVisible() - posicion);
}

// Steps of the model's length from where the document stands towards `hasta`, the last one that does not pass
// it. Keys typed meanwhile are dropped; they are taken again when the glide ends, however it ends.
void VentanaContrato::desliza(int hasta) {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int desde = control(QStringLiteral("Panel3d1")).Top();
    const int paso = hasta >= desde ? modelo_.pasoDesplazamiento : -modelo_.pasoDesplazamiento;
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
void VentanaContrato::paginaArriba() {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int cajas = modelo_.cajas;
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
void VentanaContrato::paginaAbajo() {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    const int cajas = modelo_.cajas;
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

} // namespace mudral
