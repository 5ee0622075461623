#pragma once

#include "employees/contables/informe.h"

// The relations of the accounting modes with amounts: each for a range typed in the dialog, its amounts in
// the currency chosen under "Moneda", written into the listing work table (slot 360) after emptying it and
// shown in the result window even when nothing is selected. The movements, incomes and balances that count
// are those filed under the key of the opening window (Eleccion::clave). A rate of zero or not a number,
// where a report would use it, is told before anything is written.
namespace obrant::contables {

// The concepts of the table of `ranura` whose code lies in the range, by code, with their amount (stored in
// pesetas) in the currency chosen.
Informe GeneraRelConceptos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura);

// Over the movement table of `ranura`, walked in the order of its current index; amounts flagged "E" or "P"
// (field 9). The movements whose number lies in the range, by number.
Informe GeneraRelMovimientos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura);
// The movements of the client of the first box between the dates of the third and fifth boxes, each with
// its balance from the amounts shown, and the total balance last ("99999").
Informe GeneraRelMovCliente(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura);
// The balance clients (slot 301) whose number lies in the range, by number, with name, the totals invoiced
// and received over their movements (each partial total rounded and held as text) and the balance.
Informe GeneraRelSaldos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura);

// The register of provisions and disbursements (slot 207, which each puts into ClonMaestro on "ICampo0_1"):
// the movements whose number lies in the range, walked from the first to the first out of it; or those
// whose invoice date lies between the dates of the two boxes. Rows as found, then "Suma Importes".
Informe GeneraLibroSuplidosMovimiento(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);
Informe GeneraLibroSuplidosFecha(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);

// The issued invoices of the company-year database "E" + company code + year + ".MDB" (MAse_facimpresas) of
// one client, or the range "desde/hasta" of the first box, dated between the third and fifth boxes, with
// their base and total from the income table (slot 205, stored in pesetas), by invoice number, and the sum of
// the totals last ("999999"). An empty table in `ranura` ends it without a word.
Informe GeneraRelFacturas(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura);

} // namespace obrant::contables
