#pragma once

#include "contracts/impr_contrato/libreria_impr_contrato.h"
#include "store/session/sesion.h"

namespace aprenz {

// The library's module state: one per loaded library, shared by its windows and by every ClsAprenz object,
// filled by each call of the entry and kept from one call to the next, and the state of its contract print
// dialog.
struct ModuloAprenz {
    store::Sesion sesion;
    mudral::LibreriaImprContrato imprContrato;
};

ModuloAprenz& moduloAprenz();

} // namespace aprenz
