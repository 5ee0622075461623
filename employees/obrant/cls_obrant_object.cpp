#include "employees/obrant/cls_obrant_object.h"

#include "employees/incidencias_ventanas/abre_incidencias.h"
#include "employees/ventanas/modulo_obrant.h"
#include "employees/ventanas/trabajadores.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace obrant {
namespace {

void abreVentana(const QString& nombre, ModuloObrant& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Obrant"));
    general::SesionLibreria sesion(modulo.sesion);
    if (nombre == QLatin1String("Trabajadores")) {
        Trabajadores ventana(sesion);
        forms::showModal(ventana);
        return;
    }
    AbreIncidencias(nombre, sesion);
}

} // namespace

void ClsObrantObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloObrant& modulo = moduloObrant();
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    // The agreements library's session object has no program code: the library then keeps an empty one.
    try {
        modulo.sesion.CodigoPrograma = ObjEstadol ? ObjEstadol->TipoNomina() : QString();
    } catch (const rt::Error&) {
        modulo.sesion.CodigoPrograma.clear();
    }
    // A window that fails to open is passed over: the currency goes back all the same.
    try {
        abreVentana(NombreForm, modulo);
    } catch (const rt::Error&) {
    }
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace obrant
