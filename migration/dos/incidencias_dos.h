#pragma once

#include "migration/dos/temp_dos.h"

#include <QStringList>

namespace dao {
class Recordset;
}

// A worker's incidents of the DOS program (records of "Inc" + DOS company + ".asc", staged in Temp3): kinds
// 02 to 06 are sick leaves and accidents (TincidenciasIT), 07 and 08 holidays and strikes (TincidenciasESP),
// 01 the variable incidents of the transfer year (TIncidenciasVar). Any other kind is passed over. A worker's
// incidents (TraspasaIncidencias) are written in two steps, one in each database's transaction of the
// employee pass: GrabaIncidenciasFijas in the company's, GrabaIncidenciasVariables in the company year's.
namespace traspaso {

// How many incidents were written, and the description of those that were not ("trabajador 00012,
// 03/15/1999").
struct IncidenciasGrabadas {
    int escritas = 0;
    QStringList omitidas;
};

// The sick leaves, accidents, holidays and strikes of the worker's rows, each on its key (worker, start date)
// written over or added; the end date only where the record has one. A record whose dates are no calendar
// days is not written.
IncidenciasGrabadas GrabaIncidenciasFijas(dao::Recordset& it, dao::Recordset& esp,
                                          const std::vector<FilaTemp3>& filas, const QString& Traba,
                                          const QString& nombre);

// The worker's variable incidents of the year `anio` (two digits), each on its key (month, Traba, Situ,
// concept) written over or added, with the concept's text of the catalogue (its first 8 characters). Returns
// how many it wrote.
int GrabaIncidenciasVariables(dao::Recordset& var, dao::Recordset& catalogo,
                              const std::vector<FilaTemp3>& filas, const QString& Traba, const QString& Situ,
                              const QString& nombre, const QString& anio);

} // namespace traspaso
