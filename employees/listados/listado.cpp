#include "employees/listados/listado.h"

namespace obrant::listados {

dao::Recordset& TablaAbierta(const store::Sesion& sesion, int ranura) {
    const store::Tabla& tabla = sesion.MiT.at(ranura);
    if (!tabla) rt::raise(91);
    return *tabla;
}

bool Agrupa::repite(const QString& clave) {
    if (clave == ultima_) return true;
    ultima_ = clave;
    return false;
}

} // namespace obrant::listados
