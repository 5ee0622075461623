#include "main/app/sesion_programa.h"

#include "general/core/bas_general.h"
#include "store/records/reg_empresa_activa.h"

namespace app {

bool SesionPrograma::empresaActiva() const {
    return general::ConvierteNumero(datos.RegEmpresaActiva.codigo) != 0;
}

void SesionPrograma::tomaEmpresaActiva() {
    namespace e = records::empresa_activa;
    const files::Record& r = general.RegEmpresaActiva;
    datos.RegEmpresaActiva = {e::Codigo.lee(r), e::Nombre.lee(r),     e::Anio.lee(r),
                              e::Fecha.lee(r),  e::Imputacion.lee(r), e::CambioEuro.lee(r)};
    datos.AnioTrabajo = general.AnioTrabajo;
}

} // namespace app
