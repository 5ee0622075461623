#include "contracts/mudral/cls_mudral_object.h"

#include "contracts/modelo/ventana_contrato.h"
#include "contracts/mudral/modelos_mudral.h"
#include "contracts/mudral/modulo_mudral.h"
#include "store/session/entrada_libreria.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/sesion_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace mudral {
namespace {

// Window names are compared exactly: another case or a blank more opens nothing.
void abreVentana(const QString& nombre, ModuloMudral& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Mudral"));
    if (const ModelSpec* modelo = modeloMudral(nombre)) {
        general::SesionLibreria sesion(modulo.sesion);
        VentanaContrato ventana(*modelo, sesion, modulo.imprContrato);
        forms::showModal(ventana);
    }
}

} // namespace

void ClsMudralObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloMudral& modulo = moduloMudral();
    constexpr store::PasoFallido fallo = store::PasoFallido::TerminaLaLlamada;
    try {
        store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol, fallo);
        abreVentana(NombreForm, modulo);
        store::DevuelveMoneda(modulo.sesion, ObjEstadol, fallo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace mudral
