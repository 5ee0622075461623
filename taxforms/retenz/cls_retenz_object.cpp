/*
 * Serves one call in three steps that share the state moduloRetenz() returns: fill it, run the
 * window on it, hand back the currency flag.
 */
#include "taxforms/retenz/cls_retenz_object.h"

#include "taxforms/retenz/modulo_retenz.h"
#include "taxforms/retenz/traspaso190.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace retenz {

void ClsRetenzObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloRetenz& modulo = moduloRetenz();
    // Has to come before the window is built, because the window works on this same state.
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    if (NombreForm == QLatin1String("Traspaso190")) {
        const forms::ApplicationTitleScope titulo(QStringLiteral("Retenz"));
        try {
            Traspaso190 ventana(modulo);
            forms::showModal(ventana);
        } catch (const rt::Error& error) {
            // The error is told here and goes no further, so the flag below is handed back after a
            // failed window too.
            general::MuestraError(error);
        }
    }
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace retenz
