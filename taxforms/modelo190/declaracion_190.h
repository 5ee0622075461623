#pragma once

#include "taxforms/modelo190/linea_190.h"
#include "taxforms/modelo190/registros_190.h"

#include <QString>
#include <QStringList>

namespace dao {
class Recordset;
}

namespace modelo190 {

// One company's form 190 in the file of `soporte`: the declarant record of a company row and its summary
// sheet, then one payee record for each of the company's rows of the payee table, in key order, read through
// a cursor of its own with the read locks let go after each step. The declarant's count and totals are those
// of the payee records as written. Every record of every file the sheet and its payees go into (the laser
// input TP, the diskette file, both carrier sheets) is made from the same rows in the same walk, whichever
// file is asked for, and the whole return before anything is written: a field that one of them cannot carry
// refuses every step that makes any of them, with that record's own words (the company or the payee, the
// field and its positions).
QStringList LineasDeclaracion190(const Fila& empresa, const Fila& resumen, dao::Recordset& perceptores,
                                 const QString& cajaAnio, Soporte soporte = Soporte::Laser);

// What a step that stores or prints a summary sheet asks before anything: the records of its files made, as
// LineasDeclaracion190 makes them, from the rows given (the rows a window is about to store).
void CompruebaDeclaracion190(const Fila& empresa, const Fila& resumen, dao::Recordset& perceptores,
                             const QString& cajaAnio);

// The same for one payee row about to be stored: its record in each file, for the year of the file.
void CompruebaPerceptor190(const Fila& perceptor, const QString& nifDeclarante, const QString& cajaAnio);

} // namespace modelo190
