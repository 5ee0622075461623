#include "contracts/perlant/cls_perlant_object.h"

#include "contracts/modelo/ventana_contrato.h"
#include "contracts/perlant/modelos_perlant.h"
#include "contracts/perlant/modulo_perlant.h"
#include "store/session/entrada_libreria.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/sesion_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace perlant {

void ClsPerlantObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                        std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                        std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloPerlant& modulo = moduloPerlant();
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    // Window names are compared exactly: another case or a blank more opens nothing.
    if (const mudral::ModelSpec* modelo = mudral::modeloDeNombre(modelosPerlant(), NombreForm)) {
        const forms::ApplicationTitleScope titulo(QStringLiteral("Perlant"));
        try {
            general::SesionLibreria sesion(modulo.sesion);
            mudral::VentanaContrato ventana(*modelo, sesion, modulo.imprContrato);
            forms::showModal(ventana);
        } catch (const rt::Error& error) {
            general::MuestraError(error);
        }
    }
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace perlant
