#pragma once

#include <QString>

namespace dao {
class Recordset;
}

namespace fiscarn {

// The printed mark "I" into the current row of the return table `modelo`, in one update. While another
// user holds the row, the user is told which return (the current company of `empresas` and `periodo`),
// Retry trying again and Cancel giving up; any other error is shown. False when the row is not marked.
bool MarcaImpreso(dao::Recordset& modelo, dao::Recordset& empresas, const QString& periodo);

} // namespace fiscarn
