#include "documents/escrivo/cls_escrivo_object.h"

#include "contracts/modelo/ventana_contrato.h"
#include "documents/escrivo/modelos_escrivo.h"
#include "documents/escrivo/modulo_escrivo.h"
#include "store/session/entrada_libreria.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/sesion_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace escrivo {

void ClsEscrivoObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                        std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                        std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloEscrivo& modulo = moduloEscrivo();
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    const forms::ApplicationTitleScope titulo(QStringLiteral("Escrivo"));
    // Window names are compared exactly: another case or a blank more opens nothing.
    if (const mudral::ModelSpec* modelo = mudral::modeloDeNombre(modelosEscrivo(), NombreForm)) {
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

} // namespace escrivo
