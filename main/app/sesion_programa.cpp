#include "main/app/sesion_programa.h"

#include "general/core/bas_general.h"

namespace app {

bool SesionPrograma::empresaActiva() const {
    return general::ConvierteNumero(empresa().codigo) != 0;
}

} // namespace app
