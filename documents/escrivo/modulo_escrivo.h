#pragma once

#include "contracts/impr_contrato/libreria_impr_contrato.h"
#include "documents/escrivo/cuentas_empresa.h"
#include "store/session/sesion.h"

namespace escrivo {

// The library's module state: one per loaded library, shared by its windows and by every ClsEscrivo object,
// filled by each call of the entry and kept from one call to the next: the caller's database handles and
// tables, the active company (RegEmpresaActiva), the currency flag, the working date, the data paths and the
// list order of the lookups; the state of its contract print dialog; and the company payment data, which
// nothing empties.
struct ModuloEscrivo {
    store::Sesion sesion;
    mudral::LibreriaImprContrato imprContrato;
    DatosPagoEmpresa datosPago;
};

ModuloEscrivo& moduloEscrivo();

} // namespace escrivo
