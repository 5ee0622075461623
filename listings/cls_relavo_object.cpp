#include "listings/cls_relavo_object.h"

#include "listings/lis_transferencia.h"
#include "listings/modulo_relavo.h"
#include "store/records/carga_configuracion.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace relavo {
namespace {

// The library's windows by their exact names.
void abreVentana(const QString& nombre, ModuloRelavo& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Relavo"));
    if (nombre == QLatin1String("LisTransferencia")) {
        general::SesionLibreria ventanas(modulo.sesion);
        LisTransferencia ventana(modulo, ventanas);
        forms::showModal(ventana);
    } else if (nombre == QLatin1String("ListadosNom")) {
        forms::MsgBox(
            QStringLiteral("Los listados de nómina todavía no están disponibles en esta versión del "
                           "programa."),
            forms::vbInformation);
    }
}

} // namespace

void ClsRelavoObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloRelavo& modulo = moduloRelavo();
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    // Each step that fails is passed over: the currency goes back all the same.
    try {
        records::CargaConfiguracion(modulo.sesion);
    } catch (const rt::Error&) {
    }
    try {
        abreVentana(NombreForm, modulo);
    } catch (const rt::Error&) {
    }
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace relavo
