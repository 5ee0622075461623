#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>

namespace rendak {

// The natural days from one day-first date text to another, both included (counted into CalendarioDias).
double CuentaDiasNaturales(EstadoCalculo& estado, const QString& fechaDesde, const QString& fechaHasta);

// Gives every sick-leave row (types "1" to "5") of the incident matrix its daily regulatory bases: column 9
// the common base and column 10 the professional base, each the contribution history's base of the month
// before the leave began (of the three months before, for part-time work) over its contribution days,
// which go to column 13. A relapse ("4" illness, "5" accident) takes its bases from the month before the
// latest earlier period of its kind (read from BDEmpresaCalculo, the company database the incident loader
// opened) and keeps that period's natural days in column 15 (0 when there is none; an earlier period still
// open counts up to the day before the relapse; a relapse without one takes the bases of its own start).
// Without history in that span the leave's own month is tried, and without any the payslip's own amounts
// give the bases: the prorated pays `prorrataNomina` plus the common total (TotalesNomina 1) over
// `diasNomina` days (0 when there are none), rounded to a multiple of UnidadRedondeoBases before the
// division for monthly tariff groups (7 and below) and part-time work, of UnidadRedondeo after it for
// daily groups. In an arrears payslip, columns 16 and 17 take the part of columns 9 and 10 that arrears
// bring: what the span's arrears payslips add, over the span's days, or, for bases of the payslip's own
// amounts, the whole (they are differences). Vacation and strike rows are left as they are. The payslip
// calculation's CalculaBasesDiariasIT is this routine.
void CalculaBasesIT(const store::Sesion& sesion, EstadoCalculo& estado, double diasNomina,
                    const QString& prorrataNomina, const QString& grupoTarifa);

} // namespace rendak
