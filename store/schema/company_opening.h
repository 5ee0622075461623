#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Puts every table of the active company's company, company-year, documents and year reference databases
// into its slot with its index, creating a missing file or table, adding the key index that older
// documents databases lack on the two notice tables, and moving the payslips of an older company database
// into a company-year database. Leaves MiBD on the year reference database. The company-side slots are
// emptied first, so that an opening that fails leaves no table of the previous company in them.
void AbreFicherosEmpresa(store::Sesion& s);

} // namespace schema
