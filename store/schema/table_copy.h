#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Opens a company-side table into a slot with its index: the file into the caller's handle (created with all
// the tables of its kind when missing) and into MiBD, then the table from the caller's handle. A missing
// table is created in its slot's file and the result is false without opening; any other error is shown
// and the result is false.
bool AbreTabla(store::Sesion& s, int ranura, const QString& fichero, store::BaseDatos& base,
               const QString& tabla, const QString& indice);

// Appends every row of the table in the source file to the table of the same name in the target file, field
// by field by position up to the target's field count (a Null stays Null), in the order of the index, and
// closes both databases, in one transaction. The rows go through recordsets of the copy's own, so that no
// slot of the array is left on a closed database. Errors are not handled here: they reach the caller, and
// none of the rows is stored.
void CopiaTabla(store::Sesion& s, store::BaseDatos& origen, const QString& ficheroOrigen,
                store::BaseDatos& destino, const QString& ficheroDestino, const QString& tabla,
                const QString& indice);

// How a copied value arrives: unchanged (the copy CopiaTablaCampos), or as text with a missing value as the
// empty text (the copy CopiaTablaTexto).
enum class ValorCopiado { TalCual, ComoTexto };

// Fills a reference table of the target file from the same table of the template file, in one
// transaction, then closes both databases: every template row when the table is empty, the rows after
// those it holds when it holds the template's first rows in the template's order and nothing else, as a
// fill cut short leaves it; a table that holds anything else (its users' changes, or the whole template)
// is left as it is, and so is one the template lacks. False when a file could not be opened (its error
// has been shown); other errors reach the caller. The year upgrade fills its reference tables with it too,
// where the original copied with CopiaTabla.
bool CopiaTablaGeneral(store::Sesion& s, store::BaseDatos& origen, const QString& ficheroOrigen,
                       store::BaseDatos& destino, const QString& ficheroDestino, const QString& tabla,
                       const QString& indice, ValorCopiado valor);

} // namespace schema
