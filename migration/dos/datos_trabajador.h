#pragma once

#include <QString>

namespace dao {
class Recordset;
}

// A staged DOS employee record (the current row of Temp) into a worker of this system: its fixed record in
// TrabajadoresFijo and one new situation in TrabajadoresVar. The migration window and the employee import
// take it over alike but for a few conversions.
namespace traspaso {

enum class Origen {
    Traspaso,   // the migration window, from the DOS program's exports
    Importacion // the employee import, from the DOS employee file of the program folder
};

// Every field of the row TrabajadoresFijo is adding or editing, from the Temp row: the name divided (the
// first 30 characters; surnames of 20, a first name of 14; 20, 20, 15 for an import), the identification
// type, address, social-security number and bank as staged, the birth date only when there is one, the
// income-tax, family, annual and regularisation data emptied, Ceuta/Melilla "0". Nothing is saved.
void GrabarDatosTraFijos(dao::Recordset& fijo, dao::Recordset& temp, const QString& Traba, Origen origen);

// A new situation of the worker in TrabajadoresVar from the Temp row, numbered one above the worker's
// highest ("001" for the first), saved. Returns its number (SituacionActual).
QString GrabarDatosTraVar(dao::Recordset& var, dao::Recordset& temp, const QString& Traba, Origen origen);

// The worker's highest situation, "001" when there is none; nothing is written.
QString UltimaSituacion(dao::Recordset& var, const QString& Traba);

// The situation of the worker that the pass made of the staged record (the current row of Temp), found again
// by its start, the record's hire date: of the worker's situations that start then, the one at `orden` (0 the
// first) in number order, as the worker's records of one hire date were taken in order; the worker's last
// situation when none starts then. Nothing is written.
QString SituacionDelRegistro(dao::Recordset& var, dao::Recordset& temp, const QString& Traba, int orden);

// Whether the worker has a situation.
bool TieneSituaciones(dao::Recordset& var, const QString& Traba);

} // namespace traspaso
