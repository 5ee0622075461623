/*
 * Opens one of the library's master windows by name and returns when it closes. The caller's
 * databases, recordsets and state are first taken into the module's session, the window then works
 * through a library session built on it, and the currency is handed back at the end.
 */
#include "masters/cls_man_fijo_object.h"

#include "masters/clausulas.h"
#include "masters/fichas.h"
#include "masters/m_centros.h"
#include "masters/m_f_pago.h"
#include "masters/m_param_nomina.h"
#include "masters/modulo_basteo.h"
#include "masters/par_n_factura.h"
#include "store/session/entrada_libreria.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace basteo {
namespace {

// The window is a local, so it lasts just as long as the modal call and is destroyed before the
// session it was given.
template <class Ventana, class... Argumentos> void abre(Argumentos&&... argumentos) {
    Ventana ventana(std::forward<Argumentos>(argumentos)...);
    forms::showModal(ventana);
}

// Window names are compared exactly: another case or a blank more opens nothing.
void abreVentana(const QString& nombre, ModuloBasteo& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Basteo"));
    general::SesionLibreria sesion(modulo.sesion);
    // Windows without a class of their own share VentanaMaestra and differ in the description
    // passed.
    if (nombre == QLatin1String("MEntidades")) {
        abre<VentanaMaestra>(FichaEntidades(), sesion);
    } else if (nombre == QLatin1String("MEpigrafes")) {
        abre<VentanaMaestra>(FichaEpigrafes(), sesion);
    } else if (nombre == QLatin1String("MFPago")) {
        abre<MFPago>(sesion);
    } else if (nombre == QLatin1String("MSecciones")) {
        abre<VentanaMaestra>(FichaSecciones(), sesion);
    } else if (nombre == QLatin1String("MCentros")) {
        abre<MCentros>(sesion);
    } else if (nombre == QLatin1String("Clausulas")) {
        abre<Clausulas>(sesion);
    } else if (nombre == QLatin1String("MParamNomina")) {
        abre<MParamNomina>(sesion);
    } else if (nombre == QLatin1String("ParNFactura")) {
        abre<ParNFactura>(sesion);
    }
}

} // namespace

void ClsManFijoObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                        std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                        std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloBasteo& modulo = moduloBasteo();
    // Stands outside the try: an error raised while taking the session goes to the caller, with no
    // error box and no currency handed back.
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    // A window that fails to open shows the error box: the currency goes back all the same.
    try {
        abreVentana(NombreForm, modulo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Reached both after a normal close and after an rt::Error has been shown.
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace basteo
