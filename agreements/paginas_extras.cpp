#include "agreements/paginas_extras.h"

#include "agreements/aviso_error.h"
#include "agreements/extras/extras_convenio.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/containers.h"
#include "platform/forms/figure_entry.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <optional>

namespace pactor {
namespace {

const QString Cajas = QStringLiteral("Text3");
constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t TextoVentana = 0x80000008;
constexpr std::uint32_t Resaltado = 0x8000000D;
constexpr int UltimaPaga = 64;
constexpr int PrimeraAntiguedad = 65;
constexpr int PaginaAntiguedad = 2;

// The figure of each box read as a number: none of them is ever negative; a percentage keeps three decimals
// and takes 0 to 100. The titles and the year letters are no figures.
std::optional<general::FormaCifra> cifraCaja(extras::Caja clase) {
    using extras::Caja;
    switch (clase) {
    case Caja::MesPaga:
    case Caja::MesFecha:
        return general::Mes;
    case Caja::DiaFecha:
        return general::Dia;
    case Caja::AniosAntiguedad:
    case Caja::DiaComplemento:
        return general::Entero;
    case Caja::ValorAntiguedad:
        return general::Importe;
    case Caja::Porcentaje:
        return general::FormaCifra{3, false, 100};
    default:
        return std::nullopt;
    }
}

} // namespace

void PitaDiezVeces() {
    for (int i = 0; i < 10; ++i) forms::Beep();
}

PaginasExtras::PaginasExtras(forms::Ventana& ventana, OpcionesPaginas opciones,
                             std::function<void(int)> entra, std::function<bool()> hayClave)
    : ventana_(ventana), opciones_(opciones), entra_(std::move(entra)), hayClave_(std::move(hayClave)) {
    for (int caja = 1; caja <= extras::NumeroCajas; ++caja) {
        auto& texto = ventana_.get<forms::TextBox>(Cajas, caja);
        texto.SetMaxLength(extras::longitudCaja(caja));
        if (const std::optional<general::FormaCifra> cifra = cifraCaja(extras::claseCaja(caja)))
            texto.SetFigure(*cifra);
    }
    ventana_.on(Cajas, forms::Evento::Click, [](forms::EventArgs& a) { a.control->SetFocus(); });
    ventana_.on(Cajas, forms::Evento::GotFocus, [this](forms::EventArgs& a) { entraCaja(a); });
    ventana_.on(Cajas, forms::Evento::LostFocus, [this](forms::EventArgs& a) { dejaCaja(a); });
    ventana_.on(Cajas, forms::Evento::KeyPress, [this](forms::EventArgs& a) { pulsaTecla(a); });
    ventana_.on(Cajas, forms::Evento::KeyDown, [this](forms::EventArgs& a) { bajaTecla(a); });
}

QStringList PaginasExtras::textos() const {
    QStringList cajas;
    for (int caja = 1; caja <= extras::NumeroCajas; ++caja)
        cajas << ventana_.control(Cajas, caja).prop("Text").toString();
    return cajas;
}

void PaginasExtras::muestra(const QStringList& cajas) {
    for (int caja = 1; caja <= extras::NumeroCajas; ++caja)
        ventana_.control(Cajas, caja).setProp("Text", cajas.value(caja - 1));
}

void PaginasExtras::vacia() {
    muestra({});
}

bool PaginasExtras::dejaCajaActual() {
    forms::Control* actual = ventana_.ActiveControl();
    if (actual && actual->Name() == Cajas) {
        ventana_.control(QStringLiteral("Grabar")).SetFocus();
        if (ventana_.ActiveControl() == actual) return false;
    }
    for (int caja = 1; caja <= extras::NumeroCajas; ++caja)
        if (!forms::figureHolds(ventana_, ventana_.get<forms::TextBox>(Cajas, caja))) return false;
    return true;
}

void PaginasExtras::entraCaja(forms::EventArgs& a) {
    ConAvisoDeError([&] {
        auto& caja = dynamic_cast<forms::TextBox&>(*a.control);
        caja.SetSelStart(0);
        caja.SetSelLength(opciones_.seleccionaAlEntrar ? caja.Text().size() : 0);
        forms::enterFigure(caja);
        entra_(a.index);
        if (hayClave_()) {
            caja.SetForeColor(opciones_.textoResaltado);
            caja.SetBackColor(Resaltado);
        }
        if (a.index == PrimeraAntiguedad)
            ventana_.get<forms::TabControl>(QStringLiteral("SSTab1")).SetTab(PaginaAntiguedad);
    });
}

void PaginasExtras::dejaCaja(forms::EventArgs& a) {
    ConAvisoDeError([&] {
        auto& caja = dynamic_cast<forms::TextBox&>(*a.control);
        caja.SetForeColor(TextoVentana);
        caja.SetBackColor(Blanco);
        // Left for the save button, the save judges the figures: a question asked as the button takes the
        // focus under the mouse would swallow the click. A box whose page turned away hands the focus on
        // without the save coming.
        const forms::Control* destino = ventana_.ActiveControl();
        const bool alGrabar =
            destino && destino->Name() == QLatin1String("Grabar") && caja.canTakeFocus();
        if (!alGrabar && !forms::figureHolds(ventana_, caja)) return;
        const bool enOrden = extras::EnOrden(opciones_.reglas, a.index, textos());
        if (!enOrden) {
            PitaDiezVeces();
            caja.setProp("Text", QString());
        }
        caja.setProp("Text", extras::formatoAlDejar(a.index, caja.prop("Text").toString()));
        if (!enOrden && ventana_.ActiveControl() != &caja && caja.canTakeFocus()) caja.SetFocus();
        // Going on from the last pay, the focus would pass the seniority boxes on the page behind and land
        // on the bar: it goes to the first of them, which brings their page to the front.
        const forms::Control* siguiente = ventana_.ActiveControl();
        if (enOrden && a.index == UltimaPaga && siguiente && siguiente->Name() == QLatin1String("Grabar")) {
            ventana_.get<forms::TabControl>(QStringLiteral("SSTab1")).SetTab(PaginaAntiguedad);
            ventana_.control(Cajas, PrimeraAntiguedad).SetFocus();
        }
    });
}

// The column's rule judges the key on the text the box holds once a selection is emptied: a key it refuses
// leaves the box as it was (and sounds, as every key a box of a figure refuses), and what the rule puts in
// itself is judged by the box's figure as the key is.
void PaginasExtras::pulsaTecla(forms::EventArgs& a) {
    auto& caja = dynamic_cast<forms::TextBox&>(*a.control);
    const bool seleccion = caja.SelLength() > 0;
    const QString antes = seleccion ? QString() : caja.Text();
    extras::TeclaCaja tecla{a.keyAscii, antes};
    extras::FiltraTecla(opciones_.reglas, a.index, tecla);
    if (tecla.pita) {
        caja.SetText(tecla.texto);
        PitaDiezVeces();
    } else if (tecla.tecla == 0 || !caja.Takes(tecla.texto)) {
        a.keyAscii = 0;
        return;
    } else if (tecla.texto != antes) {
        caja.SetText(tecla.texto);
        caja.SetSelStart(int(tecla.texto.size()));
    } else if (seleccion) {
        // The key replaces the whole text, whatever part of it was selected.
        caja.SetSelStart(0);
        caja.SetSelLength(int(caja.Text().size()));
    }
    a.keyAscii = tecla.tecla;
}

// The keys that edit without typing do nothing in a box that reads 10 or 100.
void PaginasExtras::bajaTecla(forms::EventArgs& a) {
    const QString texto = a.control->prop("Text").toString();
    if (texto != QLatin1String("10") && texto != QLatin1String("100")) return;
    switch (a.keyCode) {
    case forms::vbKeyDelete:
    case forms::vbKeyHome:
    case forms::vbKeyEnd:
    case forms::vbKeyLeft:
    case forms::vbKeyRight:
        a.keyCode = 0;
        break;
    default:
        break;
    }
}

} // namespace pactor
