#pragma once

#include "platform/runtime/variant.h"

#include <QString>

namespace rendak {

// A day-first date text as the calculation keeps dates, "dd/mm/yy" or "dd/mm/yyyy": characters 1 and 2 the
// day, 4 and 5 the month, then the year. A two-digit year is 20yy for 00 to 29 and 19yy for 30 to 99, the
// window of calendar dates; a four-digit year is taken as written.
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

} // namespace rendak
