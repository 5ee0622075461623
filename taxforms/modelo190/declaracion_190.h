#pragma once

#include "taxforms/modelo190/linea_190.h"

#include <QString>
#include <QStringList>

namespace dao {
class Recordset;
}

namespace modelo190 {

// One company's form 190 as the tax agency's printing program reads it (the file TP and the year): the
// declarant record of the current rows of the companies table and of the summary sheets, then one payee
// record for each of the company's rows of the payee table, in key order, read through a cursor of its own
// with the read locks let go after each step. The declarant's count and totals are those of the payee
// records as written. The whole return is made before anything is written: a record that refuses a field
// refuses it all.
QStringList LineasDeclaracion190(dao::Recordset& empresa, dao::Recordset& resumen,
                                 dao::Recordset& perceptores, const QString& cajaAnio,
                                 Soporte soporte = Soporte::Laser);

} // namespace modelo190
