#pragma once

#include "contracts/impr_contrato/libreria_impr_contrato.h"
#include "store/session/sesion.h"

namespace altavo {

// The library's module state: one per loaded library, shared by its window and by every ClsAltavo object,
// filled by each call of the entry and kept from one call to the next: the caller's database handles and
// tables, the active company (RegEmpresaActiva), the currency flag, the working date, the data paths and the
// list order of the lookups; and the state of its contract print dialog.
struct ModuloAltavo {
    store::Sesion sesion;
    mudral::LibreriaImprContrato imprContrato;
};

ModuloAltavo& moduloAltavo();

} // namespace altavo
