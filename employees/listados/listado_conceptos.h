#pragma once

#include "employees/listados/criterios.h"
#include "employees/listados/listado.h"

#include "store/session/sesion.h"

namespace obrant::listados {

// The agreement concept lines of one level written into that level's work table, in the same database:
// level 1 the general agreements into Listados, 2 the company's into ListadosNOM, 3 the employees' of the
// working year into ListadosTRA. Levels 1 and 2 list the categories of a range of agreements, or with
// `porConceptos` the lines of one agreement and category; level 3 the lines of one employee or of a range,
// of every month or with `porMes` of one (Criterios: month in 1, employees in 3 and 5, their names in 2, 4
// and 6). Every key column shows only where it changes; in the employee ranges the employee is named by
// his composed name, or by his code when he has no record. The work table is replaced whole, or left as
// it was when a step fails (the error goes on to the caller). The session's working database becomes the
// level's.
Listado GeneraListadoConceptos(store::Sesion& sesion, int nivel, const Criterios& criterios);

} // namespace obrant::listados
