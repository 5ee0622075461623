#pragma once

#include "store/session/sesion.h"

#include <QString>

namespace obrant {

// TransfiereConceptos: a worker's agreement lines carried over to a new situation. The previous situation
// (the new number less one) has concept lines and an extra-pay row in the month of its end date; copies of
// them, under the new number and with every other field as it stands, go into the month of the new
// situation's start ("dd/mm/yy"). They go into the company-year database of the start's year when it exists,
// else into the active year's; the source is the database of the end's year, and when that one does not
// exist nothing is copied. A kind of line the new situation already has in that month is not copied again,
// and of the extra-pay rows only the first is copied.
//
// All copies land in one transaction: a failure (no end date to the previous situation, a database or table
// that cannot be opened, a row that cannot be written) leaves both tables as they were and is shown by the
// session's error box; nothing is raised. The session's slots are left as they are: the databases are opened
// on handles of their own and the previous situation is sought on a copy of slot 442.
void TransfiereConceptos(const store::Sesion& sesion, const QString& trabajador,
                         const QString& situacionNueva, const QString& fechaInicio);

} // namespace obrant
