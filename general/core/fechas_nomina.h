#pragma once

#include "platform/runtime/variant.h"

#include <QString>

// The year, month-length and month-name helpers of the payroll libraries.
namespace general {

// A two-digit year with its century: "00" to "50" give 20yy, "51" to "99" give 19yy. The argument is put
// after the century as it stands ("5" gives "205"); a blank one gives the empty text and one that does not
// read as a number counts as 0.
QString AnioConSiglo(const QString& anio);
// The same window for a year read as a number: 0 to 50 give 2000 to 2050, 51 to 99 give 1951 to 1999; any
// other number is taken as a full year.
int AnioCompleto(int anio);
// A date kept as "dd/mm/yy" with its century by the same window, "dd/mm/yyyy"; any other text as it stands.
QString FechaConSiglo(const QString& fecha);
// The last day anyone of a payroll can have been born: the working date, or the last day of the active
// payroll year when that comes first (the working date starts as the machine's clock, which may be years after
// the payroll being kept). `anioNomina` is "yy" or "yyyy"; blank, the working date alone.
class TopeNacimiento {
public:
    TopeNacimiento(rt::Date fechaTrabajo, const QString& anioNomina);
    rt::Date dia() const { return dia_; }

private:
    rt::Date dia_;
};

// A birth date's year of one or two digits with its century: 20yy, unless the date it makes with `dia` and
// `mes` (either taken as 1 when it is no day or month) falls after `tope`, when it is 19yy; nobody is born
// after the working date nor after the payroll year. A blank year gives the empty text; a longer one stays as
// it stands.
QString AnioNacimientoConSiglo(const QString& anio, const QString& dia, const QString& mes,
                               const TopeNacimiento& tope);
// A birth date kept as "dd/mm/yy" with its century by that rule, "dd/mm/yyyy"; any other text as it stands.
QString FechaNacimientoConSiglo(const QString& fecha, const TopeNacimiento& tope);

// The number of days of a month, "28" to "31". Month and year are taken by their numeric value ("02" and
// "2" are both February); February has 29 days when the two-digit year is divisible by 4, so "00" is leap.
// A month outside 1 to 12 other than 2 has 30.
QString DiasMes(const QString& mes, const QString& anio);

// "Enero" to "Diciembre"; the empty text for any other number.
QString NombreMes(int mes);

// Whether the parts of a date typed in three boxes can make one: each part typed reads as one (a day 1 to
// 31; a month by its number or its name, in any case; a year by its number, one or two digits standing for
// 20yy as the printed "de 20" before them says, more for the year itself), and the day is a day of the
// month (of that year's February once the year is typed, else of any). Parts not typed yet are not judged.
bool PartesDeFechaPosibles(const QString& dia, const QString& mes, const QString& anio);

} // namespace general
