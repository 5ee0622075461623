#pragma once

#include "company/registro_empresa.h"

namespace firmex {

// Deletes company `codigo` with its data files of every year (ficherosDeBaja): its company and payroll
// rows and those files go together or not at all, also when the program stops part-way (the next opening
// of the data folder completes or undoes what it finds noted, schema::CompletaCambioPendiente). The files
// are set aside first, the rows go in one transaction, and only then are the files removed; when a step
// fails the files are put back and the rows stay. Raises what failed.
void daDeBaja(store::Sesion& sesion, const QString& codigo);

// Gives the company of `registro`, on file under `viejo`, the code `nuevo`: its rows are written under the
// new code from the record, its files take the new code (ficherosDeCambio), what a deletion of the old code
// would remove goes, and its rows under the old code go. All of it or none, as for a
// deletion: when a step fails, the rows are rolled back and every file gets its old name again. A new code
// already on file raises 3022, and a file name of the new code already taken raises 58, before anything
// changes.
void cambiaCodigo(store::Sesion& sesion, RegistroEmpresa registro, const QString& viejo,
                  const QString& nuevo);

} // namespace firmex
