#include "migration/configuracion_traspaso.h"

#include "migration/dos/fin_traspaso.h"
#include "store/records/carga_configuracion.h"
#include "store/session/sesion.h"

#include "general/ui/bas_general_ventanas.h"

namespace traspaso {

void CargaConfiguracionTraspaso(store::Sesion& sesion) {
    try {
        records::CargaConfiguracion(sesion);
    } catch (const rt::Error& error) {
        general::MuestraError(ConCarpetaDeDatos(error, sesion.RutaDatos));
    }
}

} // namespace traspaso
