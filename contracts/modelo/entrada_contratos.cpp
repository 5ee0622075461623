/*
 * Carries one call into a contract library from the caller's handles to a modal window and back.
 * The shorter overload only supplies the builder of the ordinary window, and the longer one does
 * the work. The session is loaded first, since the window works on it, and the currency flag is
 * returned last.
 */
#include "contracts/modelo/entrada_contratos.h"

#include "contracts/modelo/ventana_contrato.h"
#include "store/session/entrada_libreria.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/sesion_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace mudral {

void CargaModelo(const QString& NombreForm, const std::vector<const ModelSpec*>& modelos,
                 const QString& libreria, store::Sesion& sesion, LibreriaImprContrato& impresion,
                 std::shared_ptr<dao::Database>& MiBD, std::shared_ptr<dao::Database>& MiBE,
                 session::RecordsetArray& MiT, std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    CargaModelo(NombreForm, modelos, libreria, sesion, impresion, MiBD, MiBE, MiT, ObjEstadol,
                [](const ModelSpec& modelo, general::SesionLibreria& ventanas, LibreriaImprContrato& impr) {
                    return std::make_unique<VentanaContrato>(modelo, ventanas, impr);
                });
}

void CargaModelo(const QString& NombreForm, const std::vector<const ModelSpec*>& modelos,
                 const QString& libreria, store::Sesion& sesion, LibreriaImprContrato& impresion,
                 std::shared_ptr<dao::Database>& MiBD, std::shared_ptr<dao::Database>& MiBE,
                 session::RecordsetArray& MiT, std::shared_ptr<session::ClsEstadol>& ObjEstadol,
                 const AbreModelo& abre) {
    store::TomaSesionLlamada(sesion, MiBD, MiBE, MiT, ObjEstadol);
    if (const ModelSpec* modelo = modeloDeNombre(modelos, NombreForm)) {
        // The title scope encloses the try and its handler, so it is still in force when the error
        // box is shown.
        const forms::ApplicationTitleScope titulo(libreria);
        try {
            // Declared before the window, which is built on it, so it is destroyed after the
            // window.
            general::SesionLibreria ventanas(sesion);
            const std::unique_ptr<VentanaContrato> ventana = abre(*modelo, ventanas, impresion);
            forms::showModal(*ventana);
        } catch (const rt::Error& error) {
            general::MuestraError(error);
        }
    }
    // Stands after the handler, so it runs when no model has the name and also when opening the
    // window raised an rt::Error.
    store::DevuelveMoneda(sesion, ObjEstadol);
}

} // namespace mudral
