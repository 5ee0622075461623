/*
 * Runs the employee import window: loading reads the configuration and shows the active company,
 * leaving the code box looks its company up, and PasoW checks the code before it starts the import
 * on the library's session. While the import runs it calls back into this window: avance moves the
 * bar, progreso writes the status line, reloj changes the pointer and mensaje puts the questions.
 * The last three reach the import through the VentanaPaso interface, avance through a function
 * passed beside it.
 */
#include "migration/mtrama01.h"

#include "migration/configuracion_traspaso.h"
#include "migration/dos/traspasa_trabajadores.h"
#include "migration/empresa_windows.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/small_controls.h"

namespace traspaso {
namespace {

namespace activa = records::empresa_activa;

const general::MarcoEstandar marco{QStringLiteral("Importación de Trabajadores D.O.S."),
                                   {{"Salir", " Salir "}}};

} // namespace

MTraMa01::MTraMa01(general::SesionLibreria& sesion)
    : VentanaCampos("MTraMa01", marco, sesion), estado_(sesion.sesion) {
    build(QStringLiteral("mtrama01"));
    defineCampos(
        {{.control = "Text1",
          .index = 1,
          .width = campos::Empresas::campo0.ancho,
          .figure = general::Entero,
          .mask = "00000;; ",
          .leave = [this](forms::Control&) { dejaEmpresa(); }}});
    on("PasoW", forms::Evento::Click, [this](forms::EventArgs&) { PasoW_Click(); });
    on("PasoW", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        float y = 0;
        general::AsignaToolTip(QStringLiteral(" Traspaso de Dos a Windows "), y, *a.control, *this);
    });
}

void MTraMa01::onLoad() {
    VentanaCampos::onLoad();
    CargaConfiguracionTraspaso(estado_);
    muestraEmpresaActiva(estado_);
}

// An empty code proposes the active company's.
void MTraMa01::dejaEmpresa() {
    // A database error ends here in a message; the boxes keep what they had been given up to then.
    try {
        DejaEmpresaWindows(estado_, campo(1), control(QStringLiteral("Text2"), 2),
                           activa::Codigo.lee(estado_.RegEmpresaActiva));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The workers go into the session's company only: the box must name it. The import lets pending events
// through (its bar): a second start while it goes is ignored, and the window cannot be closed under it.
void MTraMa01::PasoW_Click() {
    // The guard has to live until the handler ends: PasoW and Salir are off as long as it does,
    // and each return below gives them back.
    forms::LongRun run(*this, QStringLiteral("PasoW"),
                       {&control(QStringLiteral("PasoW")), &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    const QString activaCodigo = activa::Codigo.lee(estado_.RegEmpresaActiva);
    if (texto(1).trimmed().isEmpty()) {
        // The focus goes back first, and the pending events are let through so that the move is
        // done before the message takes over.
        campo(1).SetFocus();
        forms::DoEvents();
        forms::MsgBox(QStringLiteral("Es preciso especificar ") +
                      control(QStringLiteral("Label2"), 2).prop("Caption").toString());
        return;
    }
    // This goes before the comparison below: without an active company its code counts as 0, and a
    // 0 in the box would pass as equal.
    if (general::ConvierteNumero(activaCodigo) == 0) {
        forms::MsgBox(QStringLiteral("Debe Seleccionar una Empresa Activa"), forms::vbInformation);
        return;
    }
    // Compared as numbers, so "1" and "00001" name the same company.
    if (importe(1) != general::ConvierteNumero(activaCodigo)) {
        forms::MsgBox(QStringLiteral("Solo se pueden importar trabajadores en la empresa activa ") +
                          activaCodigo,
                      forms::vbExclamation);
        return;
    }
    forms::Control& estado = control(QStringLiteral("Label2"), 0);
    estado.setProp("Caption", QStringLiteral("Traspasando datos a la Empresa Nº. ") + texto(1));
    estado.SetVisible(true);
    try {
        TraspaTrabajadores(estado_, CarpetaDos::local(estado_.RutaPrograma), *this,
                           [this](long hechos, long total) { avance(hechos, total); });
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Reached after a finished import and after an rt::Error alike, so neither leaves the pointer,
    // the status line or the bar as they were during the run.
    SetMousePointer(0);
    estado.SetVisible(false);
    control(QStringLiteral("Bar1")).SetVisible(false);
}

// The bar shows once there are records to take, and moves with each.
void MTraMa01::avance(long hechos, long total) {
    auto& barra = get<forms::ProgressBar>(QStringLiteral("Bar1"));
    // A count of 0 is the start signal: it sets the range from the total before the bar is shown.
    // With a total of 2 the range is 0 to 2, and a count of 1 stands halfway. Without that first
    // call the bar would stay hidden with its earlier range.
    if (hechos == 0) {
        barra.SetMin(0);
        barra.SetMax(int(total));
        barra.SetVisible(true);
    }
    barra.SetValue(int(hechos));
    // The import holds the window's thread, so the bar is repainted only if events are let
    // through; this is also a point where a second click can come in.
    forms::DoEvents();
}

// Escape closes the window while the box holds no code.
void MTraMa01::teclaEscape() {
    if (importe(1) == 0) VentanaCampos::teclaEscape();
}

int MTraMa01::mensaje(const QString& texto, int estilo) {
    return forms::MsgBox(texto, estilo);
}

void MTraMa01::reloj(bool encendido) {
    // Pointer 11 is the hourglass and 0 the default, as in Visual Basic's MousePointer.
    SetMousePointer(encendido ? 11 : 0);
}

void MTraMa01::progreso(const QString& texto) {
    // This is the label that PasoW_Click shows and hides, so the text replaces its opening line
    // and goes out of sight when the import ends.
    control(QStringLiteral("Label2"), 0).setProp("Caption", texto);
    forms::DoEvents();
}

} // namespace traspaso
