#pragma once

#include "payroll/calculo/matriz.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <vector>

namespace rendak {

// The holidays of a work centre, as dates of the payroll year; empty for no centre.
using Festivos = std::vector<rt::Date>;

// A day count of a calendar or incident cell: a number, a numeric text with a decimal comma, or empty (0).
double LeeDias(const Celda& celda);

// The highest tariff group paid by the month, whose whole months count 30 days; the groups above it are paid
// by the day, their calendar days.
inline constexpr double UltimoGrupoMensual = 7;

// Days between two day-first date texts, both included, with every whole month counted as 30 days and a
// part of a month as its calendar days: 01/02/01 to 28/02/01 gives 30, 10/03/00 to 31/03/00 gives 22.
int CuentaDiasComerciales(const QString& fechaDesde, const QString& fechaHasta);

// The six totals of a period that CuentaDiasSemana returns.
struct TotalesSemana {
    double Laborables = 0;    // days less Sundays and holidays
    double LunesViernes = 0;  // Monday to Friday less the holidays among them
    double LunesSabado = 0;   // days less Sundays
    double Festivos = 0;      // holidays in the period
    double Naturales = 0;     // days
    double FinesFestivos = 0; // Saturdays, Sundays and the holidays of the other days
};

// Counts a period, both ends included, into the weekday array (cleared first): cell (w, 1) the days of
// weekday w (1 Monday to 7 Sunday), cell (w, 2) the holidays on weekday w, unset for a weekday without any.
// A holiday on a Sunday is taken off the working days once as Sunday and once as holiday, as the centre's
// calendar never lists one.
TotalesSemana CuentaDiasSemana(const QString& fechaDesde, const QString& fechaHasta, const Festivos& festivos,
                               Matriz<8, 3>& calendario);

} // namespace rendak
