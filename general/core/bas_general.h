#pragma once

#include "general/core/estado_general.h"
#include "platform/runtime/figure.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <optional>

namespace dao {
class Recordset;
}

// The general module's procedures that need no window; the window-side ones are in general/ui.
namespace general {

// Reads an amount or code typed with a decimal comma: the first "," becomes "." and the number at the
// front is read as Val reads it (no thousands separator: "1.234,56" reads as 1.234).
double ConvierteNumero(const QString& texto);

// The text of a date box without its slashes, for editing as DDMMAA: "05/03/01" gives "050301".
QString QuitaBarrasFecha(const QString& texto);

// The date test of typed dates: day, month and year of one or two digits between "/", a month 1 to 12 and a
// day that exists in that month; years up to 29 are 20yy, later ones 19yy.
bool EsFechaCorrecta(const QString& texto);

// The figure a box of amounts, percentages or rates holds: how many decimals its field keeps (0: no decimal
// comma), whether the value can be negative, and the highest it can be.
using FormaCifra = rt::Figure;
// Percentages and rates: two decimals, never negative, 100 at the most.
inline constexpr FormaCifra Porcentaje{2, false, 100};
// Amounts in cents, and those of them that can be negative.
inline constexpr FormaCifra Importe{2, false};
inline constexpr FormaCifra ImporteConSigno{2, true};
// Codes, counts and other whole numbers.
inline constexpr FormaCifra Entero{0, false};
// A month of the year and a day of the month as numbers.
inline constexpr FormaCifra Mes{0, false, 12};
inline constexpr FormaCifra Dia{0, false, 31};

// The text a mark box takes when toggled: "X" when it holds nothing but blanks, empty otherwise.
QString MarcaCasilla(const QString& texto);

// The text of a database value: empty for Null.
QString QuitaNulo(const rt::Variant& valor);
// The text of field `campo` of the table's current row: empty for Null.
QString TextoCampo(dao::Recordset& tabla, int campo);

// The standard tooltip of a button-bar button by its name (exact case), or nothing for a name the bar does
// not know. The delete button speaks of the category in the general-agreement window.
std::optional<QString> ToolTipEstandar(const QString& nombreBoton, const QString& nombreVentana);

} // namespace general
