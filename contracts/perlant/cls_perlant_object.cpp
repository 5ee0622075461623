/*
 * Passes a request for a contract window on to the shared loader, together with this library's
 * model list and its own session and print state.
 */
#include "contracts/perlant/cls_perlant_object.h"

#include "contracts/modelo/entrada_contratos.h"
#include "contracts/perlant/modelos_perlant.h"
#include "contracts/perlant/modulo_perlant.h"

namespace perlant {

void ClsPerlantObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                        std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                        std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    // Bound by reference, so the loader works on the library's one state, not on a copy.
    ModuloPerlant& modulo = moduloPerlant();
    mudral::CargaModelo(NombreForm, modelosPerlant(), QStringLiteral("Perlant"), modulo.sesion,
                        modulo.imprContrato, MiBD, MiBE, MiT, ObjEstadol);
}

} // namespace perlant
