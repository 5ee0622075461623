#pragma once

#include "payroll/calculo/cuenta_dias.h"
#include "store/session/sesion.h"

#include <QString>

namespace rendak {

// The holidays of a work centre (the table of centres, slot 428): up to 25 day-and-month texts "ddmm",
// each a date of the payroll year `anio` ("yy"), a day or month beyond its range running on into the next.
// None for an empty code, an empty table or a centre that is not there. Leaves the table on the centre's
// row and lets go of the engine's read locks.
Festivos FestivosCentro(const store::Sesion& sesion, const QString& centro, const QString& anio);

} // namespace rendak
