#pragma once

#include "platform/runtime/variant.h"

#include <QString>

namespace rendak {

// A day-first date text as the calculation keeps dates, "dd/mm/yy" or "dd/mm/yyyy": characters 1 and 2 the
// day, 4 and 5 the month, then the year. A four-digit year is taken as written; a two-digit one is read as
// the payroll year is, 20yy for 00 to 50 and 19yy for 51 to 99, so that a date and the payroll month it is
// compared with always fall in one century. Dates read from the tables keep their four digits.
struct PartesFecha {
    int dia = 0;
    int mes = 0;
    int anio = 0;
};
PartesFecha LeePartesFecha(const QString& texto);

// The calendar date of a day-first text; 13 when it names no day of the calendar (31/02/01, "", "xx").
rt::Date FechaDeTexto(const QString& texto);

// A date as "dd/mm/yyyy", the form the incident rows keep.
QString TextoFecha(rt::Date fecha);

// A day-first date text as the payslip shows it, "dd/mm/yy".
QString TextoFechaCorta(const QString& texto);

} // namespace rendak
