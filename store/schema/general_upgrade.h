#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Makes sure EMPRESAS.MDB holds its reference tables with their indexes and fills each from the shipped
// template of the working year, each in one transaction (see CopiaTablaGeneral: an empty table or one whose
// fill was cut short); makes sure the tax-forms database of the working year exists with its indexes and
// holds the tables later builds added (N110, N111, E110 and those of forms 347, 180, 415, 349, 193 and 194),
// each made whole by itself, and brings the payee table Man190 of an older tax-forms database up to its
// current fields in one transaction (whenever it lacks one of them). All of it under the data folder's lock.
// An error shows the error box and ends it; an error inside the Man190 upgrade reaches the caller.
void ActualizaFicherosGenerales(store::Sesion& s);

// Opens the tax-forms database of another year than the working one ("yy", TRIBEL<yy>.MDB of the data
// folder) through the same upgrade: a file of an older layout gets what the upgrade and the general opening
// give the working year's (its missing tables, indexes and Man190 fields) before it is handed out. A file
// that does not open raises its error; one that cannot be brought up to date raises its error, naming the
// file and saying so. Nothing is made for a year without its file.
store::BaseDatos AbreTributosDelAnio(const QString& rutaDatos, const QString& anio);

// Opens the file into the handle and EMPRESAS.MDB into MiBE, then the table from the handle into the slot
// with its index: true when opened. A missing table is created (false; the caller opens again); any other
// error is shown (false).
bool AbreTablaGeneral(store::Sesion& s, int ranura, const QString& fichero, store::BaseDatos& base,
                      const QString& tabla, const QString& indice);

} // namespace schema
