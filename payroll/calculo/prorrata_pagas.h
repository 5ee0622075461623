#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>
#include <array>
#include <optional>

namespace rendak {

// The payment month of each of the worker's eight extra-pay blocks; a block pays when it holds a month
// other than 0.
using MesesPagas = std::array<QString, 8>;

// The month's share of all the worker's extra pays, over the days without sick leave and over the days
// the payslip pays.
struct ProrrataPagas {
    QString sinIT;
    QString conIT;
};

// Prorates the worker's extra pays into the month. The n-th paying block is valued at concept 200 + n when
// that concept is on the payslip, else at the whole-month total of the concepts marked for extra pays
// (TotalesNomina 10), and is paid prorated when concept 160 + n is on the payslip. Writes concept 172 (the
// prorated pays, net of what an arrears run finds paid) and returns both shares. The yearly divisor is 360
// days for tariff groups up to 7 and 365 or 366 above; for part-time days the days of the marked weekdays
// of the year (letters in either case), or twelve times a number of days.
ProrrataPagas CalculaProrrataPagas(EstadoCalculo& estado, const MesesPagas& meses, const QString& grupoTarifa,
                                   const QString& diasParcial, double diasMesNomina);

// The same over the extra-pay blocks of the worker's row of the payroll month (slot 417); without such a
// row nothing is written and there is no result.
std::optional<ProrrataPagas> CalculaProrrataPagas(const store::Sesion& sesion, EstadoCalculo& estado,
                                                  const QString& grupoTarifa, const QString& diasParcial,
                                                  double diasMesNomina);

} // namespace rendak
