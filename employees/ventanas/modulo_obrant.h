#pragma once

#include "store/session/sesion.h"

namespace obrant {

// The employees library's module state: one per loaded library, shared by its windows and by every ClsObrant
// object, filled by each call of the entry and kept from one call to the next. Its session holds the caller's
// database handles and tables, the active company, the currency flag, the working date and the program code
// (CodigoPrograma) that only this library keeps.
struct ModuloObrant {
    // The library's routines show their errors (a database that does not open) in the standard error box.
    ModuloObrant();

    store::Sesion sesion;
};

ModuloObrant& moduloObrant();

} // namespace obrant
