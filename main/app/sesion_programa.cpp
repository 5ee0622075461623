#include "main/app/sesion_programa.h"

#include "general/bas_general.h"

namespace app {

bool SesionPrograma::empresaActiva() const {
    return general::ConvierteNumero(datos.RegEmpresaActiva.codigo) != 0;
}

} // namespace app
