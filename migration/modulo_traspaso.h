#pragma once

#include "store/session/sesion.h"

namespace traspaso {

// The library's module state: one per loaded library, shared by its windows and by every ClsTraspaso object,
// filled by each call of the entry and kept from one call to the next. The database routines' errors and
// questions go to the standard boxes.
struct ModuloTraspaso {
    ModuloTraspaso();
    ModuloTraspaso(const ModuloTraspaso&) = delete;
    ModuloTraspaso& operator=(const ModuloTraspaso&) = delete;

    // The caller's database handles and tables, the active company (RegEmpresaActiva), the program code, the
    // working date and year and the data paths; during a run the target company is the active one.
    store::Sesion sesion;
};

ModuloTraspaso& moduloTraspaso();

} // namespace traspaso
