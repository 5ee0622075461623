#pragma once

#include "general/ui/sesion_libreria.h"
#include "store/session/sesion.h"

namespace firmex {

// The library's module state: one per loaded library, shared by its windows and by every ClsFirmex object,
// filled by each call of the entry and kept from one call to the next.
struct ModuloFirmex {
    // The caller's database handles and tables, the active company (RegEmpresaActiva), the currency flag, the
    // working date, the data paths and the list order of the lookups.
    store::Sesion sesion;
    // True while the company window's code names no stored company: a new company is being prepared.
    bool RegistroNuevo = false;
};

ModuloFirmex& moduloFirmex();

// What a window of the library needs of it: the module state, and the library's window session (the
// advertising banner over each window's banner area).
class SesionFirmex : public general::SesionLibreria {
public:
    explicit SesionFirmex(ModuloFirmex& modulo) : SesionLibreria(modulo.sesion), modulo(modulo) {}

    ModuloFirmex& modulo;
};

} // namespace firmex
