/*
 * Supplies the shared behaviour of the settings windows: focus handling of the Text1 boxes, the
 * calculator, closing, and saving on Escape. Focus events reach the derived window through
 * entraCampo and dejaCampo, while Escape goes through teclaEscape. Two pieces of state link the
 * handlers: ultimoCampo_ remembers the box to return to, and saliendo_ silences the leave checks
 * once the window is closing.
 */
#include "ventana_ajustes.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/events.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/system/processes.h"

namespace settings {
namespace {

constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t Gris = 0x808080;

} // namespace

VentanaAjustes::VentanaAjustes(const QString& nombre, general::MarcoEstandar marco, SesionAjustes& sesion)
    : general::VentanaEstandar(nombre, std::move(marco)), sesion_(sesion) {}

void VentanaAjustes::conectaCampos() {
    on("Text1", forms::Evento::GotFocus, [this](forms::EventArgs& a) {
        a.control->SetBackColor(Blanco);
        // Kept after the focus moves on, so that calculadora can return to this box once its
        // button has been clicked.
        ultimoCampo_ = a.index;
        entraCampo(a.index);
    });
    on("Text1", forms::Evento::LostFocus, [this](forms::EventArgs& a) {
        a.control->SetBackColor(Gris);
        if (!saliendo_) dejaCampo(a.index);
    });
    // Not every frame has the calculator: the roll-over window's has only Salir.
    if (findControl(QStringLiteral("Calculadora")))
        on("Calculadora", forms::Evento::Click, [this](forms::EventArgs&) { calculadora(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
}

QString VentanaAjustes::texto(int indice) const {
    return campo(indice).prop("Text").toString();
}

void VentanaAjustes::ponTexto(int indice, const QString& valor) {
    campo(indice).setProp("Text", valor);
}

void VentanaAjustes::aplicaMarcaFuentes() {
    const QString marca = sesion_.estado().MarcaFuentes;
    if (marca != QLatin1String("3.10") && marca != QLatin1String("3.11")) return;
    for (const int i : indexes("Text1"))
        if (campo(i).prop("Alignment").toInt() == 1) campo(i).SetFont(QStringLiteral("Small Fonts"), 7);
}

void VentanaAjustes::ponOrdenLista(int boton) {
    sesion_.estado().OrdenLista = boton == forms::vbRightButton ? 0 : 1;
}

void VentanaAjustes::onLoad() {
    // The base window finishes loading before the session is told that this one is open.
    general::VentanaEstandar::onLoad();
    sesion_.ventanaAbierta(*this);
}

void VentanaAjustes::onUnload(int& cancel) {
    (void)cancel;
    // Set before the rest of the close, so a box that loses the focus from here on no longer runs
    // dejaCampo.
    saliendo_ = true;
    dao::DBEngine::Idle();
    sesion_.ventanaCerrada(*this);
}

void VentanaAjustes::Salir() {
    Unload();
}

void VentanaAjustes::onKeyPress(int& keyAscii) {
    if (keyAscii == forms::vbKeyEscape) {
        // Zeroing the key marks it as used, and the return keeps it from the standard window's own
        // handling.
        keyAscii = 0;
        teclaEscape();
        return;
    }
    general::VentanaEstandar::onKeyPress(keyAscii);
}

VentanaRegistro::VentanaRegistro(const QString& nombre, general::MarcoEstandar marco, SesionAjustes& sesion)
    : VentanaAjustes(nombre, std::move(marco), sesion) {
    on("Grabar", forms::Evento::Click, [this](forms::EventArgs&) { Grabar(); });
}

void VentanaRegistro::teclaEscape() {
    forms::Control* actual = ActiveControl();
    if (actual && actual->Name().compare(QLatin1String("Text1"), Qt::CaseInsensitive) == 0) {
        // Moving the focus fires LostFocus on the box, which runs dejaCampo. If that puts the
        // focus back, ActiveControl is again the same box, and the test below ends the Escape
        // there.
        control(QStringLiteral("Grabar")).SetFocus();
        // The box refused what was typed and took the focus back: nothing is saved yet.
        if (ActiveControl() == actual) return;
    }
    Grabar();
    Salir();
}

bool VentanaRegistro::grabaConAviso(const std::function<bool()>& graba, const QString& aviso) {
    SetMousePointer(11);
    const bool grabado = graba();
    if (!grabado) forms::MsgBox(aviso);
    SetMousePointer(0);
    return grabado;
}

void VentanaAjustes::calculadora() {
    try {
        if (forms::Control* ultimo = findControl(QStringLiteral("Text1"), ultimoCampo_)) ultimo->SetFocus();
        // A calculator that is already running is left alone, so repeated clicks do not start more
        // of them.
        if (!sys::processes().isRunning(sys::Programa::Calculadora))
            sys::processes().start(sys::Programa::Calculadora);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace settings
