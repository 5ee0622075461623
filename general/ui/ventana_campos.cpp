/*
 * Joins a standard window to its table of boxes. defineCampos wraps the checks of the rows, hands
 * the rows to a FieldTable and hooks up focus colours and lookup pictures. Loading turns the
 * checks on and tells the session that the window is open; unloading turns them off and tells it
 * that the window is closed. The Salir button and Escape both end in Unload().
 */
#include "general/ui/ventana_campos.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/cifra_caja.h"

#include "store/records/carga_configuracion.h"
#include "store/session/sesion.h"

#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/events.h"
#include "platform/forms/keys.h"
#include "platform/forms/text_box.h"
#include "platform/system/processes.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace general {
namespace {

constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t Gris = 0x808080;

// A locked box only shows a value, and a check box is no box to type in: both keep their colour.
bool sinColorDeFoco(const forms::Control& caja) {
    const auto* texto = dynamic_cast<const forms::TextBox*>(&caja);
    return (texto && texto->Locked()) || dynamic_cast<const forms::CheckBox*>(&caja);
}

} // namespace

VentanaCampos::VentanaCampos(const QString& nombre, MarcoEstandar marco, SesionVentanas& sesion)
    : VentanaEstandar(nombre, std::move(marco)), sesionVentanas_(sesion) {
    // A frame need not carry these buttons, so each is wired only when it is found.
    if (findControl(QStringLiteral("Calculadora")))
        on("Calculadora", forms::Evento::Click, [this](forms::EventArgs&) { calculadora(); });
    if (findControl(QStringLiteral("Salir")))
        on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
}

// Defined here because destroying what the unique_ptr members hold needs the complete types.
VentanaCampos::~VentanaCampos() = default;

// The order matters: number checks are wrapped first and the memory of a refusal goes around them,
// and both must be done before the rows are moved into the field table. The numbers are moved away
// at once, so the loop reads them back from numeros_.
void VentanaCampos::defineCampos(std::vector<forms::FieldRow> filas, std::vector<NumeroIdentificacion> numeros) {
    numeros_ = std::make_unique<NumerosIdentificacion>(*this, std::move(numeros));
    for (const NumeroIdentificacion& numero : numeros_->numeros())
        for (const int caja : numero.cajas) {
            const auto fila = std::find_if(filas.begin(), filas.end(), [caja](const forms::FieldRow& f) {
                return f.index == caja && f.control.compare(QLatin1String("Text1"), Qt::CaseInsensitive) == 0;
            });
            // A number naming a box without a row is a mistake in the window's definition, so it
            // throws instead of leaving that number unjudged.
            if (fila == filas.end())
                throw std::logic_error("a number's box Text1(" + std::to_string(caja) + ") is no box of the table");
            // The number is judged once the box has passed its own check, before what leaving it does next.
            fila->check = [this, check = std::move(fila->check)](forms::Control& c) {
                // The row may have no check of its own, hence the test for an empty function.
                // Judging the number does not hold the focus: the box is admitted whatever alDejar
                // finds.
                if (check && !check(c)) return false;
                numeros_->alDejar(c);
                return true;
            };
        }
    // A box that refuses its text as the focus goes to the save button is remembered, so that the save the
    // same click then runs does not tell it again.
    for (forms::FieldRow& fila : filas) {
        if (!fila.check) continue;
        fila.check = [this, check = std::move(fila.check)](forms::Control& c) {
            const bool admitido = check(c);
            // ActiveControl() is read as the place the focus is going to; if there is none, it
            // does not count as the save button.
            const forms::Control* destino = ActiveControl();
            const bool haciaGrabar = destino && destino->Name() == QLatin1String("Grabar");
            // Each check overwrites the memory, so a box that is admitted, or refused on the way
            // elsewhere, clears an earlier refusal.
            rechazada_ = !admitido && haciaGrabar ? &c : nullptr;
            textoRechazado_ = c.prop("Text").toString();
            return admitido;
        };
    }
    campos_ = std::make_unique<forms::FieldTable>(*this, std::move(filas));
    campos_->setFocusHooks(
        [this](forms::Control& caja) {
            if (sinColorDeFoco(caja)) return;
            caja.SetBackColor(Blanco);
            // Boxes that keep their colour return earlier, so a locked box or a check box is never
            // the one the calculator gives the focus back to.
            ultimoCampo_ = &caja;
        },
        [](forms::Control& caja) {
            if (!sinColorDeFoco(caja)) caja.SetBackColor(Gris);
        });
    // Several rows can share one picture name. Collecting the names without repeats, ignoring
    // case, gives each picture a single mouse handler.
    QStringList imagenes;
    for (const forms::FieldRow& fila : campos_->rows())
        if (fila.lookup && !fila.picture.isEmpty() && !imagenes.contains(fila.picture, Qt::CaseInsensitive))
            imagenes << fila.picture;
    for (const QString& imagen : imagenes) ordenConBoton(imagen);
}

bool VentanaCampos::rechazadaAlGrabar(const forms::Control& caja) const {
    // The text must match too: if "NADIE" was refused and the box now holds "NADIA", the memory no
    // longer applies and the box has to be checked afresh.
    return rechazada_ == &caja && caja.prop("Text").toString() == textoRechazado_;
}

void VentanaCampos::compruebaNumeros() {
    if (numeros_) numeros_->alGrabar();
}

const std::vector<NumeroIdentificacion>& VentanaCampos::numerosIdentificacion() const {
    // The result is a reference, so a window without numbers needs an empty list that outlives the
    // call.
    static const std::vector<NumeroIdentificacion> ninguno;
    return numeros_ ? numeros_->numeros() : ninguno;
}

void VentanaCampos::ordenConBoton(const QString& imagen) {
    on(imagen, forms::Evento::MouseDown, [this](forms::EventArgs& a) {
        // The right button stores order 0 and any other stores 1, in the state that belongs to the
        // session and not to this window.
        sesionVentanas_.estado().OrdenLista = a.button == forms::vbRightButton ? 0 : 1;
    });
}

QString VentanaCampos::texto(int indice) const {
    return campo(indice).prop("Text").toString();
}

double VentanaCampos::cifra(int indice) const {
    return CifraCaja(*this, indice);
}

double VentanaCampos::importe(int indice) const {
    return ImporteCaja(*this, indice);
}

void VentanaCampos::ponTexto(int indice, const QString& valor) {
    campo(indice).setProp("Text", valor);
}

void VentanaCampos::aplicaMarcaFuentes() {
    aplicaMarcaFuentes(sesionVentanas_.estado().MarcaFuentes);
}

void VentanaCampos::aplicaMarcaFuentes(const QString& marca) {
    // Any other mark leaves the fonts alone. With one of these two, defineCampos must have run
    // before, since the rows are read from campos_.
    if (marca != QLatin1String("3.10") && marca != QLatin1String("3.11")) return;
    for (const forms::FieldRow& fila : campos_->rows()) {
        forms::Control& caja = campos_->box(fila);
        // Alignment 1 is right-justified, so only those boxes change font.
        if (caja.prop("Alignment").toInt() == 1) caja.SetFont(QStringLiteral("Small Fonts"), 7);
    }
}

void VentanaCampos::cargaConfiguracion(EstadoGeneral& sesion) {
    try {
        records::CargaConfiguracion(sesion);
    } catch (const rt::Error& error) {
        // The error is shown and goes no further, so a caller that is loading its window carries
        // on with its next step.
        MuestraError(error);
    }
}

void VentanaCampos::muestraEmpresaActiva(const store::Sesion& sesion) {
    const store::EmpresaActiva empresa = sesion.empresa();
    MuestraEmpresa(empresa.codigo, empresa.nombre, empresa.anio);
}

void VentanaCampos::onLoad() {
    VentanaEstandar::onLoad();
    // Checks start only after the frame has loaded. A window that defined no table has no campos_
    // and skips this.
    if (campos_) campos_->setChecking(true);
    sesionVentanas_.ventanaAbierta(*this);
}

void VentanaCampos::onUnload(int& cancel) {
    (void)cancel;
    // The boxes are not checked as the closing window loses them.
    if (campos_) campos_->setChecking(false);
    // Gives the database engine a chance to finish pending work before the session hears that the
    // window has closed.
    dao::DBEngine::Idle();
    sesionVentanas_.ventanaCerrada(*this);
}

void VentanaCampos::Salir() {
    Unload();
}

void VentanaCampos::teclaEscape() {
    Salir();
}

void VentanaCampos::onKeyPress(int& keyAscii) {
    if (keyAscii == forms::vbKeyEscape) {
        // The key is consumed before teclaEscape runs, as that may close the window, and Escape
        // does not reach the standard handling below.
        keyAscii = 0;
        teclaEscape();
        return;
    }
    VentanaEstandar::onKeyPress(keyAscii);
}

void VentanaCampos::calculadora() {
    try {
        // Clicking the button took the focus from the box, so it is given back first, even when
        // the calculator is already running. Until a box has had the focus there is none to return
        // to.
        if (ultimoCampo_) ultimoCampo_->SetFocus();
        if (!sys::processes().isRunning(sys::Programa::Calculadora))
            sys::processes().start(sys::Programa::Calculadora);
    } catch (const rt::Error& error) {
        MuestraError(error);
    }
}

} // namespace general
