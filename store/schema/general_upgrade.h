#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Makes sure EMPRESAS.MDB holds its reference tables and fills each that is empty from the shipped template
// of the working year; makes sure the tax-forms database of the working year exists and holds N110 and
// N111, and brings the payee table Man190 of an older tax-forms database up to its current fields. An
// error shows the error box and ends it; an error inside the Man190 upgrade reaches the caller.
void ActualizaFicherosGenerales(store::Sesion& s);

// Opens the file into the handle and EMPRESAS.MDB into MiBE, then the table from the handle into the slot
// with its index: true when opened. A missing table is created (false; the caller opens again); any other
// error is shown (false).
bool AbreTablaGeneral(store::Sesion& s, int ranura, const QString& fichero, store::BaseDatos& base,
                      const QString& tabla, const QString& indice);

// Appends every row of the source table to the target table, each value as text (a missing value as the
// empty text), then closes both databases. Nothing is created: a missing table copies nothing. The rows go
// through recordsets of the copy's own, never through the slots of the array.
void CopiaTablaGeneral(store::Sesion& s, store::BaseDatos& origen, const QString& ficheroOrigen,
                       store::BaseDatos& destino, const QString& ficheroDestino, const QString& tabla,
                       const QString& indice);

} // namespace schema
