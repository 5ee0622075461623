#pragma once

#include "general/ui/sesion_libreria.h"
#include "store/session/sesion.h"

namespace retenz {

// The library's module state: one per loaded library, filled by each call of the entry and kept from one
// call to the next: the caller's handles and tables (the companies in slot 400), the active company (its year
// is the working year), the currency flag, the working date and the data paths. Errors of the table opener
// go to the standard error box; the window places the advertising banner through `ventanas`.
struct ModuloRetenz {
    ModuloRetenz();
    ModuloRetenz(const ModuloRetenz&) = delete;
    ModuloRetenz& operator=(const ModuloRetenz&) = delete;

    store::Sesion sesion;
    general::SesionLibreria ventanas{sesion};
};

ModuloRetenz& moduloRetenz();

} // namespace retenz
