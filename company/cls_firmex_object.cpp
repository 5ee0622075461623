/*
 * Opens one of two modal windows by name for a calling program, taking the caller's databases,
 * recordsets and state object into the module's session beforehand and giving the currency back to
 * that state object afterwards.
 */
#include "company/cls_firmex_object.h"

#include "company/emp_ma01.h"
#include "company/m_historico.h"
#include "company/modulo_firmex.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace firmex {
namespace {

// A name that matches neither window, in exact case, opens nothing and raises no error.
void abreVentana(const QString& nombre, ModuloFirmex& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Firmex"));
    if (nombre == QLatin1String("EmpMa01")) {
        // Declared before the window, which keeps a reference to it, so that it is destroyed after
        // the window.
        SesionFirmex sesion(modulo);
        EmpMa01 ventana(sesion);
        forms::showModal(ventana);
    } else if (nombre == QLatin1String("MHistorico")) {
        SesionFirmex sesion(modulo);
        MHistorico ventana(sesion);
        forms::showModal(ventana);
    }
}

} // namespace

void ClsFirmexObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloFirmex& modulo = moduloFirmex();
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    // A window that fails to open is passed over: the currency goes back all the same.
    try {
        abreVentana(NombreForm, modulo);
    } catch (const rt::Error&) {
    }
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace firmex
