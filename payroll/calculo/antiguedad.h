#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>
#include <array>

namespace rendak {

// One seniority step of the worker's agreement: years of service (empty or 0: no step) and its value.
struct TramoAntiguedad {
    QString anios;
    QString valor;
};
using TramosAntiguedad = std::array<TramoAntiguedad, 10>;

// The seniority amount of a worker in the payroll month (AnioCalculo, MesCalculo), as an amount text; empty
// when none is due. Years of service count whole from the anniversary month on. A single step is due once
// for every whole period of its years (steps of 3 years worth 30 give 90 after ten years), whichever of the
// ten it is; with several steps the value of the highest step reached is due. The seniority date is a
// day-first text whose two-digit year takes the window of calendar dates (45 is 1945), so that a worker
// hired before 1951 has seniority; a blank date, or one whose year does not read, gives none.
QString ImporteAntiguedad(const EstadoCalculo& estado, const QString& fechaAntiguedad,
                          const TramosAntiguedad& tramos);

// The seniority amount from the steps of the worker's extra-pay row of the payroll month (slot 417); empty
// when there is no such row.
QString CalculaAntiguedad(const store::Sesion& sesion, const EstadoCalculo& estado,
                          const QString& fechaAntiguedad);

} // namespace rendak
