/*
 * Forwards a request for a window, by form name, to mudral::CargaModelo, adding what belongs to
 * this library: its list of models, its name and its module's session and contract printer.
 */
#include "contracts/medorn/cls_medorn_object.h"

#include "contracts/medorn/modelos_medorn.h"
#include "contracts/medorn/modulo_medorn.h"
#include "contracts/modelo/entrada_contratos.h"

namespace medorn {

void ClsMedornObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    // Held by reference, so the call works on the module's own session and imprContrato.
    ModuloMedorn& modulo = moduloMedorn();
    mudral::CargaModelo(NombreForm, modelosMedorn(), QStringLiteral("Medorn"), modulo.sesion,
                        modulo.imprContrato, MiBD, MiBE, MiT, ObjEstadol);
}

} // namespace medorn
