#pragma once

#include <QString>

namespace fiscarn {

struct ModuloFiscarn;

// The pending-returns work table of this terminal: PendientesMensual in a database of this program's own, in
// a private folder removed when the program ends, made on first use with the table's shipped schema. The
// library's slot of the table (its recordset array's copy) is put on it, on its code index, so that every
// list and listing fills and empties this terminal's rows only: another terminal's list, which empties its
// table when it closes, never reaches this one's.
void AbrePendientesTerminal(ModuloFiscarn& modulo);

// The full path of that database, for the lookups that open it by name; 91 before it is open.
QString RutaPendientesTerminal(const ModuloFiscarn& modulo);

} // namespace fiscarn
