#pragma once

#include "store/session/sesion.h"

namespace forms {
class Ventana;
}

namespace firmex {

// Fills the scratch table Listados of the companies database with one row per company of the session's
// companies table, in its current order: name, code, NIF, street type, street, number, staircase, floor, door
// and municipality, as stored. Rows a former listing left there go first, in the same transaction: a failure
// leaves the former listing whole. False when there is no company.
bool llenaListadoEmpresas(store::Sesion& sesion);

// The companies listing: the scratch table filled and shown in the listing grid, which `llamador` opens;
// no company, no grid.
void listaEmpresas(store::Sesion& sesion, const forms::Ventana& llamador);

} // namespace firmex
