#pragma once

#include "employees/listados/criterios.h"
#include "employees/listados/listado.h"

#include "store/session/sesion.h"

namespace obrant::listados {

// The type of a sick leave ("1" to "5") or of a special situation ("1" vacation, "2" strike) as the listing
// writes it: the code, a blank and its name; the empty text for any other code.
QString CargaTiposIT(const QString& tipo);
QString CargaTiposEspeciales(const QString& tipo);

// The incidents of the workers from `desde` to `hasta` (codes compared as text) written into ListadosNOM of
// the active company's database, by worker and start date: the sick leaves in mode MIncidencias, the special
// situations in every other mode. A worker's code and name show on the worker's first row only. The table
// is replaced whole, or left as it was when a step fails (the error goes on to the caller).
Listado GeneraTablaPen(const store::Sesion& sesion, Modo modo, const QString& desde, const QString& hasta);

// The variable incidents of month `mes` of the workers from `desde` to `hasta`, from the company-year
// database into ListadosNOM of the company database, by worker, situation and concept: the month on the
// first row only, a worker's code and name on the worker's first row, and a situation only where it
// changes within one worker.
Listado GeneraIncidenciasVar(const store::Sesion& sesion, const QString& mes, const QString& desde,
                             const QString& hasta);

} // namespace obrant::listados
