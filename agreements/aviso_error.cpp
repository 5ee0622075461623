#include "agreements/aviso_error.h"

#include "store/records/carga_configuracion.h"
#include "store/session/sesion.h"

#include "general/ui/ventana_estandar.h"

namespace pactor {

void MuestraEmpresaActiva(general::VentanaEstandar& ventana, store::Sesion& sesion) {
    ConAvisoDeError([&] { records::CargaConfiguracion(sesion); });
    const store::EmpresaActiva empresa = sesion.empresa();
    ventana.MuestraEmpresa(empresa.codigo, empresa.nombre, empresa.anio);
}

} // namespace pactor
