#include "taxforms/core/carga_consultas.h"

#include "store/schema/ranuras.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/text.h"

namespace fiscarn {
namespace {

bool comprueba(EstadoFiscarn& estado, ranuras::Ranura ranura, int desde, int largo) {
    if (rt::Trim(estado.DevueltoConsulta).isEmpty()) return false;
    try {
        dao::Recordset& tabla = estado.sesion.tablaAbierta(ranura);
        // The line pads the value to its column: a number shorter than its field is sought without the blanks.
        tabla.Seek("=", rt::RTrim(rt::Mid(estado.DevueltoConsulta, desde, largo)));
        // Other terminals see no lock left by the lookup.
        dao::DBEngine::Idle();
        return !tabla.NoMatch();
    } catch (const rt::Error& error) {
        estado.sesion.muestraError(error);
        return false;
    }
}

} // namespace

bool CompruebaEmpresa(EstadoFiscarn& estado) {
    return comprueba(estado, ranuras::EmpresasModelos, 56, 5);
}

bool CompruebaNif(EstadoFiscarn& estado) {
    return comprueba(estado, ranuras::NIFS, 44, 12);
}

} // namespace fiscarn
