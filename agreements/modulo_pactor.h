#pragma once

#include "general/ui/sesion_libreria.h"
#include "store/session/sesion.h"

#include <cstdint>

namespace pactor {

// The library's module state: one per loaded library, shared by its windows and by every ClsPactor object,
// filled by each call of the entry and kept from one call to the next.
struct ModuloPactor {
    // The caller's database handles and tables, the active company (RegEmpresaActiva), the currency flag, the
    // working date, the data paths and the list order of the lookups.
    store::Sesion sesion;
    // The answer to the last question of the three-button prompt: 1, 2 or 3; 0 before the first.
    std::int16_t RespuestaOpciones = 0;
};

ModuloPactor& moduloPactor();

// What a window of the library needs of it: the module state, and the library's window session (the
// advertising banner over each window's banner area).
class SesionPactor : public general::SesionLibreria {
public:
    explicit SesionPactor(ModuloPactor& modulo) : SesionLibreria(modulo.sesion), modulo(modulo) {}

    ModuloPactor& modulo;
};

// The table of a slot of the library's recordset array; error 9 for a slot outside it, 91 for one that holds
// no table.
dao::Recordset& TablaPactor(const store::Sesion& sesion, int ranura);

} // namespace pactor
