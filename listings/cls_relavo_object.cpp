#include "listings/cls_relavo_object.h"

#include "listings/lis_transferencia.h"
#include "listings/listados_nom.h"
#include "listings/modulo_relavo.h"
#include "store/records/carga_configuracion.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace relavo {
namespace {

// The library's windows by their exact names; the payroll listings of the kind last set through NumBas.
void abreVentana(const QString& nombre, ModuloRelavo& modulo, std::int16_t tipoListado) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Relavo"));
    general::SesionLibreria ventanas(modulo.sesion);
    if (nombre == QLatin1String("LisTransferencia")) {
        LisTransferencia ventana(modulo, ventanas);
        forms::showModal(ventana);
    } else if (nombre == QLatin1String("ListadosNom")) {
        ListadosNom ventana(modulo, ventanas, static_cast<TipoListado>(tipoListado));
        forms::showModal(ventana);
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
        abreVentana(NombreForm, modulo, fich2());
    } catch (const rt::Error&) {
    }
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace relavo
