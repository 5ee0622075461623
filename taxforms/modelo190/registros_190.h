#pragma once

#include "taxforms/modelo190/linea_190.h"

#include <QString>

namespace dao {
class Recordset;
}

// The two records of form 190 that the tax agency's printing program reads, one company's return: the
// declarant record (type 1) from the company row and its summary sheet, and one payee record (type 2) for
// each payee row. Lines of 250 characters; the caller converts them to the MS-DOS bytes as it writes them.
// Every field is read with a missing value as empty text. An amount that a field cannot carry (negative
// without a sign position, or wider than the field) refuses the record with 5 or 6 and a text that names
// the company or the payee and the field.
namespace modelo190 {

inline constexpr int kLongitudRegistro = 250;

// A field of a row as text, a missing value as the empty text.
QString LeeCampo(dao::Recordset& fila, int campo);

// The year as the records carry it: the first four characters of the year box, blank-padded.
QString Ejercicio(const QString& cajaAnio);

// The declarant record of the current rows of the companies table (Empresas) and of the summary sheets
// (C190). On the diskette a return without a number is thirteen zeros, not "190" and ten zeros.
QString RegistroDeclarante(dao::Recordset& empresa, dao::Recordset& resumen, const QString& ejercicio,
                           Soporte soporte = Soporte::Laser);

// The payee record of the current row of the payee table (Man190); `nifDeclarante` is the company's
// identifier as its row holds it. The six monthly columns are summed over the twelve months, the last one
// left out. On the diskette the province and the subkey are two digits and the relation is written as
// stored.
QString RegistroPerceptor(dao::Recordset& perceptor, const QString& nifDeclarante, const QString& ejercicio,
                          Soporte soporte = Soporte::Laser);

} // namespace modelo190
