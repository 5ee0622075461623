#pragma once

#include "payroll/ventanas_impresion/estado_impresion.h"
#include "store/session/sesion.h"

namespace rendak {

// The library's module state: one per loaded library, shared by its windows and by every ClsRendak object,
// filled by each call of the entry and kept from one call to the next: the caller's database handles and
// tables, the active company (RegEmpresaActiva), the currency flag and the working date; and the printing
// state of its payslip printing (its printer object).
struct ModuloRendak {
    store::Sesion sesion;
    EstadoImpresion impresion{sesion};
};

ModuloRendak& moduloRendak();

} // namespace rendak
