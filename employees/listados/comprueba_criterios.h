#pragma once

#include "employees/listados/criterios.h"

#include "store/session/sesion.h"

namespace obrant::listados {

// The check of the criteria field `indice` (1, 3 or 5) just left, in the modes of the incident and agreement
// windows, over the tables of the session's slots: the typed value brought to its stored form (a worker
// code of five digits, a month of two), the name of what it holds written beside it, an empty field
// completed with the first (from-field) or last (to-field) value there is, and a value that does not exist
// refused with a message. `ejercicio` is the company-year database, which the variable incidents query.
// Each field is judged on its own: a from-value above its to-value passes. Other modes: nothing.
Aviso CompruebaCriterio(store::Sesion& sesion, dao::Database& ejercicio, Modo modo, int indice, Criterios& c);

// The agreement or category check of the general (table ConGeneralConceptos) and company
// (ConEmpresaConceptos) modes: field 3 holds the category of the agreement in field 1 when the listing is by
// concepts, otherwise each field holds an agreement. An empty category takes the agreement's last one; an
// empty agreement the table's first (field 1) or last (field 3). Nothing happens while the table is empty.
Aviso ValidaConvenioCategoria(store::Sesion& sesion, ranuras::Ranura tabla, int indice, Criterios& c);

// Enter in the empty from-field (1) or to-field (3) of the sick-leave and special-situation modes: the
// worker of the first, or last, incident of the window's table in its current order, with the name stored
// with it. Nothing while the table is empty.
void CompletaTrabajadorIncidencia(store::Sesion& sesion, Modo modo, int indice, Criterios& c);

} // namespace obrant::listados
