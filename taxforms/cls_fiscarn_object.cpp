#include "taxforms/cls_fiscarn_object.h"

#include "taxforms/modulo_fiscarn.h"
#include "taxforms/pendientes_terminal.h"
#include "taxforms/ventanas_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"

namespace fiscarn {

void ClsFiscarnObject::Carga_Modelo(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                    std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                    std::shared_ptr<session::ClsMarcoll>& ObjVarGlobalModelos) {
    ModuloFiscarn& modulo = moduloFiscarn();
    store::TomaSesionModelos(modulo.sesion, MiBD, MiBE, MiT, ObjVarGlobalModelos);
    const forms::ApplicationTitleScope titulo(QStringLiteral("Fiscarn"));
    try {
        AbrePendientesTerminal(modulo);
    } catch (const rt::Error& error) {
        // The window still opens; its lists then fill the table the main program opened.
        general::MuestraError(error);
    }
    try {
        AbreVentanaModelo(modulo, NombreForm);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace fiscarn
