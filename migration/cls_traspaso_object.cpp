#include "migration/cls_traspaso_object.h"

#include "migration/modulo_traspaso.h"
#include "migration/mtrama01.h"
#include "migration/tras_nom.h"
#include "store/records/reg_empresa_activa.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace traspaso {
namespace {

template <class Ventana> void muestra(ModuloTraspaso& modulo) {
    general::SesionLibreria sesion(modulo.sesion);
    Ventana ventana(sesion);
    forms::showModal(ventana);
}

void abreVentana(const QString& nombre, ModuloTraspaso& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Traspaso"));
    if (nombre == QLatin1String("Mtrama01"))
        muestra<MTraMa01>(modulo);
    else if (nombre == QLatin1String("TrasNom"))
        muestra<TrasNom>(modulo);
}

} // namespace

void ClsTraspasoObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                         std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                         std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloTraspaso& modulo = moduloTraspaso();
    store::Sesion& s = modulo.sesion;
    store::TomaSesionLlamada(s, MiBD, MiBE, MiT, ObjEstadol);
    try {
        if (ObjEstadol) s.CodigoPrograma = ObjEstadol->TipoNomina();
    } catch (const rt::Error&) {
    }
    s.AnioTrabajo = records::empresa_activa::Anio.lee(s.RegEmpresaActiva);
    // A window that fails to open is passed over: the currency goes back all the same.
    try {
        abreVentana(NombreForm, modulo);
    } catch (const rt::Error&) {
    }
    store::DevuelveMoneda(s, ObjEstadol);
}

} // namespace traspaso
