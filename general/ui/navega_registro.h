#pragma once

#include "platform/dao/dao.h"
#include "platform/forms/ventana.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace general {

// The browsing buttons of the standard bar: Inicio, Anterior, Siguiente and Fin.
enum class Movimiento { Inicio, Anterior, Siguiente, Fin };

// Hands each click of the window's browsing buttons to `navega`, with the move the button makes.
void AlNavegar(forms::Ventana& ventana, const std::function<void(Movimiento)>& navega);

// Moves a table in its current index's key order: to the first or the last row, or one row back or on,
// holding at the ends; false, and nothing moved, when the table holds no rows. A step back or on without a
// current row (after a Seek that found nothing, or a deletion) raises 3021, unless the code on show is
// given: then it goes to the row before or after that code, to the first or last row when there is none
// that side, and to the last or first row when the code is blank.
bool MueveRegistro(dao::Recordset& tabla, Movimiento movimiento,
                   const std::optional<QString>& codigo = std::nullopt);
// The same for a key of several fields (its first fields on an index of more), all of them blank as the blank
// code.
bool MueveRegistro(dao::Recordset& tabla, Movimiento movimiento, const std::vector<rt::Variant>& clave);

} // namespace general
