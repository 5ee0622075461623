#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Puts every table of EMPRESAS.MDB and of the tax-forms database of the working year into its slot with its
// index, creating a missing file or table. Leaves MiBE on the tax-forms database. An error other than a
// missing table or a lost handle ends it silently; a database file that cannot be opened ends it after
// its error box, without touching the tables of the handle's previous database.
void AbreFicherosGenerales(store::Sesion& s);

} // namespace schema
