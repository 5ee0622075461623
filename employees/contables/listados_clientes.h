#pragma once

#include "employees/contables/informe.h"

// The client listings of the accounting mode "Mclima01", each for a range typed in the dialog's first and
// third boxes, each titled after the dialog's RelCli option, each written into the listing work table (slot
// 360) after emptying it. Names are compared upper-cased, character code by character code ("Ñ" after
// "Z"); codes as stored, the dialog having written them with their leading zeros.
namespace obrant::contables {

// From the management database "E" + company code + "GE.MDB": the clients of MAse_clientes whose trade name
// lies between the bounds trimmed, by trade name, with tax number and telephone from the client table
// (slot 202) and the bank account; none in MAse_clientes ends the listing without a word.
Informe GeneraListadoClientesBanco(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);
// The clients of MClientes whose company name lies between the bounds as typed, by company name, with their
// address; the window shows even when none is.
Informe GeneraListadoClientesDomicilio(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);

// From the client table (slot 202), which each puts into ClonMaestro on its code index "ICampo0"; an empty
// one ends them without a word.
// The clients whose code lies between the bounds, by code, with trade name, town, telephone and bank account
// from MAse_clientes of the management database, sought on its index "ICampo0" (client code).
Informe GeneraListadoClientesCodigo(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);
// The clients from the code in the second box on whose company name lies between the bounds as typed, by
// code, with their address.
Informe GeneraListadoClientesRazon(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);
// As GeneraListadoClientesBanco, from the client table's own cursor: the rows of MAse_clientes whose trade
// name lies between the bounds trimmed.
Informe GeneraListadoClientesNombre(store::Sesion& sesion, const Eleccion& e, Cursores& cursores);

// The clients' trade-name and bank table MAse_clientes of the management database; none when the database
// does not open, the error box having told why.
std::shared_ptr<dao::Recordset> TablaComerciales(store::Sesion& sesion);

// Puts a new cursor on the client table into ClonMaestro, on the code index.
void ClonMaestroClientes(const store::Sesion& sesion, Cursores& cursores);

} // namespace obrant::contables
