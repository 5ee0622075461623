#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/festivos_centro.h"
#include "store/session/sesion.h"

#include <QString>

namespace rendak {

// The sick-leave days of the payroll month: the days in the month (column 3) of the incident rows of types
// 1 to 5.
double DiasIncapacidadMes(const EstadoCalculo& estado);

// Loads the worker's sick-leave and then special-situation incidents (vacation, strike) that overlap the
// part of the payroll month in which the situation runs (from `fechaDesde`, to `fechaHasta` or the month's
// end) into MatrizIncidencias, ten at the most, and adds the worker's calendar counts inside them into
// column 1 of CalendarioIncidencias. Per row: 1 the type ("1" to "5", or 11 vacation and 12 strike as
// numbers), 2 the days from its start, 3 the days from the month's first day, 4 the natural days of the
// worker's calendar, 6 the start "dd/mm/yyyy" of a sick leave; an accident starts the next day and is left
// out when that falls in the next month. Sick-leave days follow the part-time days: the marked weekdays
// (letters in either case), or the number of days times the months the leave runs across. The incidents
// are read from the company database, which stays open in BDEmpresaCalculo.
void CargaIncidencias(const store::Sesion& sesion, EstadoCalculo& estado, const QString& fechaDesde,
                      const QString& fechaHasta, const QString& diasParcial, const QString& centro);
// The same with the holidays of the worker's centre read already.
void CargaIncidencias(const store::Sesion& sesion, EstadoCalculo& estado, const QString& fechaDesde,
                      const QString& fechaHasta, const QString& diasParcial, const Festivos& festivos);

} // namespace rendak
