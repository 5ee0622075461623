#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>
#include <QStringList>

namespace rendak {

// An extra pay's accrual period, from its first to its last day, and the month it is paid in, as date
// serials.
struct PeriodoPaga {
    double desde = 0;
    double hasta = 0;
    double primeroPago = 0; // the first and the last day of the payment month
    double ultimoPago = 0;
};

// How the days of a pay's period are shared out among the worker's situations (in their number order), so
// that each day he was employed in it is counted once, by one situation's pay:
// - a situation counts its own days when it has a pay of its own for the period: it is in the payroll of
//   the payment month and had not left by that month's end (that month's run pays it), or the worker left
//   it from the period's first day to the payment month's end (its settlement pays it);
// - the days of any other situation, one that ended before the payment month without a leaving date, are
//   counted by the next situation that counts its own, at that one's salary;
// - where no later situation has a pay of its own (the payment month fell in a gap between situations, or
//   after them), those days are counted by the first later situation begun after the payment month, with
//   its first payslip (its settlement, when the worker leaves in that month), at its salary.
struct RepartoPaga {
    // The situations whose days other pays count: the calculated situation's pay leaves out their history.
    QStringList ajenas;
    // The most days the pay can count, where several situations have days in the period: the days of its
    // own situations' spans, measured as their payslips count them (a whole month 30 for a monthly tariff
    // group), where a month its spans share with an earlier situation's keeps that one's days first; a pay
    // of a number of part-time days, which counts no calendar, has no limit. Negative: none.
    double tope = -1;
    // The calculated situation counts, as the first begun after the payment month, days that no situation
    // had a pay of its own for: a pay that fell due in a gap before it began, which its first payslip pays.
    bool deHueco = false;
};

// The share of the period that the calculated situation's pay counts (EmpresaCalculo's worker
// TrabajadorCalculo, situation SituacionCalculo), from the worker's situations in TrabajadoresVar; a worker
// without situations there shares nothing out.
RepartoPaga RepartoDePaga(const store::Sesion& sesion, const EstadoCalculo& estado,
                          const PeriodoPaga& periodo, const QString& grupoTarifa, const QString& diasParcial);

} // namespace rendak
