#pragma once

#include "platform/runtime/variant.h"
#include "store/session/sesion.h"

#include <QString>
#include <functional>
#include <vector>

// The lookup lists of the accounting modes: the rows of the table in a slot as fixed-column lines in a pick
// list, and the table put on the row whose key the chosen line holds at fixed positions. The caller sets the
// table's current index (its leading fields are the keys sought) and reads the row found.
namespace obrant::contables {

enum class Consulta {
    Conceptos,      // "Conceptos": name in 35, code
    Ingresos,       // "Ingresos": key in 5, description in 10, number, date, client
    ClientesCodigo, // "Clientes", as the four after it: code in 20, company name, trade name
    ClientesRazon,  // company name in 35, code
    ClientesNombre, // trade name in 35, code
    ClientesClave,  // field 1 in 15, fields 5 and 4; the last row up to ("99", key)
    ClientesFecha,  // date in 15, fields 4, 5 and 1; the last row up to (99, key)
};

// The pick list: the lines in the order given, in the window "Consulta de " + `asunto`; the line chosen,
// empty when none was.
using EligeLinea = std::function<QString(const std::vector<rt::Variant>& lineas, const QString& asunto)>;

// Lists the table of slot `ranura` (0 to 500, else error 9) from its first row in the order of its current
// index, lets the user pick a line and seeks the key cut out of it: whether a row was found, which is then
// the table's current record. An empty table answers false without showing the list. Errors reach the
// caller: an empty slot, a table without current index, a Null description in the incomes.
bool ConsultaContable(store::Sesion& sesion, Consulta consulta, int ranura, const EligeLinea& elige);

} // namespace obrant::contables
