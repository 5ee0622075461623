#pragma once

#include <QString>

namespace dao {
class Recordset;
}
namespace forms {
class Ventana;
}

// How the master-file windows carry the line chosen in a lookup into their boxes Text1. A line lists the
// name or description left-aligned in its field's width, two blanks, then the code right-aligned in its own.
namespace basteo {

// An entity's line: box k + 1 takes its first 30 characters (as many as the box holds: the name) and box k
// characters 23 to 26 (the code). An empty line (no choice) empties both.
void AsignaEntidad(forms::Ventana& ventana, int k, const QString& linea);

// Seek the code of a heading's line (characters 53 to 55) or of a line of a 30-character description
// (characters 33 to 35) on the table's code index: true when the table holds it, its record then current.
bool CargaEpigrafe(dao::Recordset& tabla, const QString& linea);
bool CargaRegistroConsulta(dao::Recordset& tabla, const QString& linea);
// The same for a clause's line, which starts with its code.
bool CargaClausula(dao::Recordset& tabla, const QString& linea);

} // namespace basteo
