#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Puts every table of the active company's company, company-year, documents and year reference databases
// into its slot with its index, creating a missing file or table, adding the key index that older
// documents databases lack on the two notice tables, and moving the payslips of an older company database
// into a company-year database. Leaves MiBD on the year reference database. The company-side slots are
// emptied first, so that an opening that fails leaves no table of the previous company in them. A file
// whose tables lack indexes, as a build cut short left it, is named in a question that offers to complete
// it: the opening goes on once it is complete and ends if the user declines.
void AbreFicherosEmpresa(store::Sesion& s);

} // namespace schema
