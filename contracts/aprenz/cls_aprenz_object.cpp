/*
 * Forwards the library's entry call to mudral::CargaModelo, adding this library's models, name and
 * module state to the caller's tables.
 */
#include "contracts/aprenz/cls_aprenz_object.h"

#include "contracts/aprenz/modelos_aprenz.h"
#include "contracts/aprenz/modulo_aprenz.h"
#include "contracts/modelo/entrada_contratos.h"

namespace aprenz {

void ClsAprenzObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    // Held by reference: a copy would lose what the call leaves in the session.
    ModuloAprenz& modulo = moduloAprenz();
    mudral::CargaModelo(NombreForm, modelosAprenz(), QStringLiteral("Aprenz"), modulo.sesion,
                        modulo.imprContrato, MiBD, MiBE, MiT, ObjEstadol);
}

} // namespace aprenz
