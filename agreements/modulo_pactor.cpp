/*
 * Holds the library's single state object, built on the first call, and hands out session tables
 * by checked slot.
 */
#include "agreements/modulo_pactor.h"

namespace pactor {

ModuloPactor& moduloPactor() {
    static ModuloPactor modulo;
    return modulo;
}

dao::Recordset& TablaPactor(const store::Sesion& sesion, int ranura) {
    if (ranura < 0 || ranura >= int(sesion.MiT.size())) rt::raise(9);
    const store::Tabla& tabla = sesion.MiT[std::size_t(ranura)];
    if (!tabla) rt::raise(91);
    return *tabla;
}

} // namespace pactor
