#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>
#include <array>
#include <optional>

namespace rendak {

// The limits of the contribution-rate table: rows 1 to 7 the monthly values of tariff groups 1 to 7, rows
// 8 to 11 the daily values of groups 8 to 11, row 12 the monthly professional-contingency limits of every
// group but 11 and row 13 those of group 11; columns 1 the lower limit, 2 the upper, 3 unused, 4 the lower
// limit per hour of part-time work. Row 0 and column 0 stay 0.
using TablaTopes = std::array<std::array<double, 5>, 14>;

// The two bases' limits of a payslip, as amount texts (empty for zero).
struct TopesCotizacion {
    QString BaseMinCC;
    QString BaseMaxCC;
    QString BaseMinATEP;
    QString BaseMaxATEP;
    bool ExisteCotizacion = false; // the rate table has a row: HayTarifa of the accrual step
};

// The limits for the days the payslip pays, the tariff group and the daily part-time hours, from the rate
// table's limits, or all zero when the table has no row. Monthly values count 30 days a month and the
// upper common limit is capped at the monthly value; the part-time lower limits are hours x hourly limit x
// days rounded to a multiple of UnidadRedondeoBases; a training contract (ContratoEspecialCalculo) has all
// four limits at 75 % of the lower limit, monthly groups not scaled by the days. A tariff group outside 0
// to 13 raises 9.
TopesCotizacion ObtenerTopesCotizacion(const EstadoCalculo& estado, const std::optional<TablaTopes>& tabla,
                                       double diasMesNomina, const QString& grupoTarifa,
                                       const QString& horasParcial);

// The same from the first row of the contribution-rate table of the company's currency (NtablaCot), on which
// the table is left for the company cost.
TopesCotizacion ObtenerTopesCotizacion(const store::Sesion& sesion, const EstadoCalculo& estado,
                                       double diasMesNomina, const QString& grupoTarifa,
                                       const QString& horasParcial);

} // namespace rendak
