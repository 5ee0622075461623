#pragma once

#include <QString>

namespace dao {
class Database;
}

// The interior sheets of a company in the further tax forms: its records that print, counted with one query
// on the tax-forms database, the values bound, rounded up to whole sheets, as two digits at least ("00").
namespace listados {

// Form 415: the company's records of key `clave` with an amount (field 9) above 0, ten to a sheet.
QString CuentaHojas415(dao::Database& bd, const QString& empresa, const QString& clave);
// Form 347, third parties (field 10 above 0) and properties (field 4), five to a sheet; the tables of the
// window named "E347MA01" or "E347MA02" (`formulario`, any case), which read the amount as a number of
// the regional format, or the others'.
QString CuentaHojas347Rel(dao::Database& bd, const QString& empresa, const QString& formulario);
QString CuentaHojas347Inm(dao::Database& bd, const QString& empresa, const QString& formulario);
// Form 349: the company's records of key `clave` (field 2) and period `periodo` (field 1), the ones its
// listing prints, with an amount (field 7) above 0, twenty to a sheet.
QString CuentaHojas349(dao::Database& bd, const QString& empresa, const QString& clave, const QString& periodo);

} // namespace listados
