#pragma once

#include "employees/contables/informe.h"

// The extracts of the accounting modes: for each supplier or client whose code lies between the first and
// third boxes (as texts, walked in code order), its entries in the library's current database, one row
// each, its four quarters on request ("Con Desglose") and its total; amounts in whole units. They write into
// the extracts' work table (slot 260), emptied in the transaction that fills it, shown in the order written,
// and leave ClonMaestro on the table walked.
namespace obrant::contables {

// The expense invoices (MGastos) of the suppliers of slot 203. An empty supplier table, or no supplier at
// or above the first code, ends it without a word.
Informe GeneraRelExtractoGastos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);
// The income entries (MIngresos) of the clients of slot 202.
Informe GeneraRelExtractoIngresos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);

} // namespace obrant::contables
