#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

#include <QString>

namespace rendak {

// The extra pays of the worker's agreement, eight blocks of the extra-pay row of the payroll month (slot
// 417): a payment month, and an accrual period from a first to a last day "DDMM", each in the calculation
// year or, flagged "A", the year before. A pay is worth its concept 200 + n's whole-month amount (column
// 21) when that concept is on the payslip, else the whole-month total of the lines marked for extra pays
// (TotalesNomina 10), and nothing when concept 160 + n prorates it into the monthly payslips. It is earned
// in proportion to the contribution days of the worker's normal payslips over its period (less their
// sick-leave days when DescuentaITPagas is set) against the period's length: its natural days for daily
// tariff groups (above 7), its days counted on months of 30 for the others; for part-time work the days of
// the weekdays whose letters (L M X J V S D, either case) `diasParcial` holds, or its number of days times
// the month changes of the period. A block whose period does not read as dates is passed over. Of a worker
// who went through several situations, each pay counts the days RepartoDePaga gives it, so that each day
// of the period is counted by one situation's pay or settlement.
//
// Both routines write concept 170 "P.EXTRA" as an accrual marked for income tax ("HA"), priced at the
// amount they return, and whose amounts are that price less what the normal payslip already paid (column
// 20), empty when below zero.

// Whether a pay of the worker's agreement for the payroll month falls due in that month.
bool HayPagaEnElMes(const store::Sesion& sesion, const EstadoCalculo& estado);

// The pay due in the payroll month and the days it counted ahead of the history.
struct PagaExtra {
    QString importe;
    double diasAdelantados = 0;
};

// The pay due in the payroll month (the last one, when several blocks fall due): its amount, or the empty
// text when none does or its period counts no days. A pay is usually paid before the normal payslip of the
// month its period ends in: when the history holds no normal payslip of that month and the worker's payslip
// period `mes` runs to the pay period's last day, the month counts as its payslip counts it (its
// contribution days, less its sick-leave days when DescuentaITPagas is set), and those are the days counted
// ahead.
PagaExtra CalculaPagaExtra(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                           const QString& diasParcial, const PeriodoNomina& mes = {});

// The settlement of a worker who leaves in the payroll month: the share earned and not yet paid of every
// pay. A pay paid in an earlier month is settled only when its period began the year before (flag "A"),
// over the rest of the calculation year from its first day. When the payroll month lies within a pay's
// period, the payslip's own days `diasMesNomina` count on top of the history's, less the period's and the
// month's sick-leave days when DescuentaITPagas (DescontarIT) is set. Each share is rounded before it is
// added up.
// A pay that fell due this year before the payroll month, in a gap between the worker's situations, is
// settled too when the situation calculated counts its days and began in this month.
QString LiquidaPagasExtra(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                          const QString& diasParcial, double diasMesNomina);

// The first payslip of a situation begun after a gap, in which pays fell due with no situation of the
// worker to pay them: it pays the share of each whose days it counts (RepartoDePaga), from the history
// alone, added to `importePagas` (the pay due in the month the payslip already values), and writes the
// line. False, and no line, when it pays none.
bool LiquidaPagasPendientes(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                            const QString& diasParcial, const QString& importePagas);

} // namespace rendak
