/*
 * Remembers the last key, so that only a change of key counts as new.
 */
#include "employees/listados/listado.h"

namespace obrant::listados {

bool Agrupa::repite(const QString& clave) {
    if (clave == ultima_) return true;
    ultima_ = clave;
    return false;
}

} // namespace obrant::listados
