#pragma once

#include "platform/runtime/dates.h"

#include <QString>
#include <optional>

namespace general {
struct EstadoGeneral;
}

namespace escrivo {

// The payslip that settled a worker's leaving: its net pay and its currency flag ("P", "E" or empty).
struct NominaFiniquito {
    double neto = 0;
    QString moneda;
};

// The normal monthly payslip (kind "1 ") of the worker and situation in the month of his leaving date, or
// else in the nearest month before it that has one, going back month by month and from January to the
// December of the year before, through the company's year databases in the data folder. The search ends
// without a payslip at the first year whose database is missing. Raises what the databases raise (a year
// database without its payroll history).
std::optional<NominaFiniquito> BuscaNominaFiniquito(const general::EstadoGeneral& estado,
                                                    const QString& empresa, const QString& trabajador,
                                                    const QString& situacion, rt::Date baja);

} // namespace escrivo
