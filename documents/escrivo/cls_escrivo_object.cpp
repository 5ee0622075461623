#include "documents/escrivo/cls_escrivo_object.h"

#include "contracts/modelo/entrada_contratos.h"
#include "documents/escrivo/modelos_escrivo.h"
#include "documents/escrivo/modulo_escrivo.h"

namespace escrivo {

void ClsEscrivoObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                        std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                        std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloEscrivo& modulo = moduloEscrivo();
    mudral::CargaModelo(NombreForm, modelosEscrivo(), QStringLiteral("Escrivo"), modulo.sesion,
                        modulo.imprContrato, MiBD, MiBE, MiT, ObjEstadol);
}

} // namespace escrivo
