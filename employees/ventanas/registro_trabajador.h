#pragma once

#include "employees/datos/mapa_trabajador.h"
#include "platform/dao/dao.h"
#include "store/session/sesion.h"

#include <QString>
#include <vector>

// One worker as the employee window keeps it, and its reads and writes of the worker's record
// (TrabajadoresFijo) and of one of the worker's situations (TrabajadoresVar).
namespace obrant {

// The worker's row and the situation's row as texts, field by field, as the map of the records shows them in
// the window's boxes: dates as "dd/mm/yy", marks as "0" or "1". The situation's campo0 is the worker number.
struct RegistroTrabajador {
    QStringList fijo = QStringList(91);
    QStringList var = QStringList(54);

    // The row of a table.
    QStringList& fila(ranuras::Ranura tabla) { return tabla == ranuras::TrabajadoresFijo ? fijo : var; }
    // The text of the box of an index, 1 to 144.
    QString& operator[](int indice);
    const QString& operator[](int indice) const;
    // The worker and situation numbers, trimmed: the keys of the two rows.
    QString trabajador() const;
    QString situacion() const;
};

// The boxes from `primero` to `ultimo` emptied, marks unticked and lists without a choice;
// the family grids' cells are left.
void LimpiaControles(RegistroTrabajador& registro, int primero, int ultimo);
// Every cell of both family grids emptied.
void LimpiaGrid(RegistroTrabajador& registro);

// The two tables of the records, open in the session's slots 402 and 442.
struct TablasTrabajador {
    dao::Recordset& fijos;
    dao::Recordset& situaciones;

    // Raises 91 when one of them is not open.
    static TablasTrabajador de(store::Sesion& sesion);
};

// The row on which the table stands into the boxes of its record: the worker's into 1 to 91, a situation's
// into 92 to 144.
void LeeTrabajador(dao::Recordset& fijos, RegistroTrabajador& registro);
void LeeSituacion(dao::Recordset& situaciones, RegistroTrabajador& registro);

// Whether the worker's row is stored; the table then stands on it.
bool BuscaTrabajador(dao::Recordset& fijos, const QString& trabajador);
// Whether the situation's row is stored; the table then stands on it (its index becomes ICampo0_1).
bool BuscaSituacion(dao::Recordset& situaciones, const QString& trabajador, const QString& situacion);

// The worker's row and the situation's row, each added or rewritten whole from the boxes, in one transaction:
// both land or neither does. Raises what the tables raise (13 for a date box that holds no date).
void GrabaTrabajador(const TablasTrabajador& tablas, const RegistroTrabajador& registro);

// The worker's row and every situation of the worker, in one transaction; false, nothing deleted, when the
// worker is not stored. The worker's agreement lines, incidents and payroll history stay.
bool BorraTrabajador(const TablasTrabajador& tablas, const QString& trabajador);
// One situation's row; false when it is not stored.
bool BorraSituacion(dao::Recordset& situaciones, const QString& trabajador, const QString& situacion);

// A stored situation of a worker as the checks and the numbering read it.
struct SituacionGuardada {
    QString numero;
    rt::Variant inicio;
    rt::Variant fin; // Null while the situation is open
};

// The worker's situations, earliest start first, read from the company database, which becomes the library's
// current database (MiBD).
std::vector<SituacionGuardada> SituacionesDe(store::Sesion& sesion, const QString& trabajador);
// UltimaSituacion: the number of the situation that starts last, from the company database, which becomes
// MiBD as well; empty when the worker has none.
QString UltimaSituacion(store::Sesion& sesion, const QString& trabajador);
// The number a new situation takes: one more than the highest stored, three digits; "001" for the first. So
// a new situation never takes the number of a stored one, whatever their dates.
QString NuevaSituacion(store::Sesion& sesion, const QString& trabajador);

} // namespace obrant
