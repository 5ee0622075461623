#pragma once

#include "store/schema/slot_map.h"
#include "store/schema/table_schema.h"
#include "store/session/sesion.h"

namespace schema {

// The company-side table builder: builds the table in the file (relative to RutaDatos), dropping any table
// of that name first, and leaves MiBD open on that file. The table is built whole or not at all (one
// transaction) under the data folder's lock. Failures are shown and end the build.
void ConstruyeTabla(store::Sesion& s, const QString& fichero, const TableSchema& tabla);

// The general builder: as ConstruyeTabla, showing the file and table on the main window while it is
// enabled, and closing MiBD afterwards.
void ConstruyeTablaGeneral(store::Sesion& s, const QString& fichero, const TableSchema& tabla);

// Either builder on a database being made under another name, `enConstruccion`, for the file `fichero`,
// which the progress labels show.
void ConstruyeTablaEn(store::Sesion& s, const QString& enConstruccion, const QString& fichero,
                      const TableSchema& tabla, bool general);

// Sets the flags of an index of the table being built, gives it its non-empty key fields in order and
// appends it, which creates it in the file. A failure is shown and abandons this index only.
void CreaIndice(store::Sesion& s, dao::TableDef& tabla, const std::shared_ptr<dao::Index>& indice,
                const IndexDef& definicion);

// Drop a table by name; a table that does not exist is passed over, any other failure is shown.
void EliminaTabla(store::Sesion& s, const store::BaseDatos& base, const QString& tabla);
void SuprimeTabla(store::Sesion& s, const store::BaseDatos& base, const QString& tabla);

// Builds the table of a company-side slot in its file for the active company and year; a slot without a
// company-side table does nothing.
void CreaTablaEmpresa(store::Sesion& s, int ranura);

// Builds the table of a slot of the companies or tax-forms database (the latter of the working year); any
// other slot does nothing.
void CreaTablaGeneral(store::Sesion& s, int ranura);
// The same for a table of those databases, a table without a slot included.
void CreaTablaGeneral(store::Sesion& s, const TableSchema& tabla);

} // namespace schema
