/*
 * Opens a contract window by name, by passing the library's model list, its module state and the
 * caller's handles to the shared mudral::CargaModelo.
 */
#include "contracts/plazen/cls_plazen_object.h"

#include "contracts/modelo/entrada_contratos.h"
#include "contracts/plazen/modelos_plazen.h"
#include "contracts/plazen/modulo_plazen.h"

namespace plazen {

void ClsPlazenObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    // Taken by reference: what this call stores in the state is still there at the next.
    ModuloPlazen& modulo = moduloPlazen();
    mudral::CargaModelo(NombreForm, modelosPlazen(), QStringLiteral("Plazen"), modulo.sesion,
                        modulo.imprContrato, MiBD, MiBE, MiT, ObjEstadol);
}

} // namespace plazen
