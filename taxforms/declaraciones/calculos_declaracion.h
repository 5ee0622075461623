#pragma once

#include "taxforms/declaraciones/diseno_declaracion.h"

#include <QString>
#include <optional>
#include <utility>

namespace dao {
class Recordset;
}

namespace fiscarn {

struct EstadoFiscarn;

// The figures of one form-190 key of a company over a range of months, by Cifra.
using SumaPerceptores = std::array<double, NumeroCifras>;

// Adds up the payee rows of `empresa` under the key `clave` (exact letter) in the months `mesInicial` to
// `mesFinal` of the payee table (Man190 on its primary index): the cash amounts, withholdings, values in kind
// and payments on account made and passed on, each read with its decimal comma (a Null or a text that is no
// number counts 0). A row counts as a payee in cash when its cash amounts add up above 0, and as one in kind
// when its values in kind do. The counts are left in the module state's NumPerceptores and
// NumPerceptoresEspecie too. A count above 32767 raises 6; the table's errors go to the caller.
SumaPerceptores Suma190para110(EstadoFiscarn& estado, dao::Recordset& perceptores, const QString& empresa,
                               const QString& clave, int mesInicial, int mesFinal);

// The months a period covers by its periodicity, read from the number at its front: quarter q of
// "Trimestral" the months 3q - 2 to 3q, month m of "Mensual" itself. None for a period outside the year (an
// empty one, "0", a fifth quarter, a thirteenth month) and for any other periodicity.
std::optional<std::pair<int, int>> MesesDelPeriodo(const QString& periodicidad, const QString& periodo);

// What an extraction found.
enum class Extraccion {
    Tecleada,       // the layout has no sections to extract: its boxes are typed
    FueraDelAnio,   // the period is none of the year's
    SinBaseDelAnio, // the return's year has no tax-forms database: every box empty
    SinPerceptores, // no payee of the company has a figure in the period: every box empty
    Extraida,
};

// AlEntrar: the sections' boxes from the form-190 payees of the year the return names (box 5, the year in
// use when blank: the table of slot 6, or that year's own database) of the company of box 4 in the months
// of the period of box 6, each box the sum over its section's keys, written as "100 N" in 12 characters (an
// empty box for 0). A year without a tax-forms database gives no payee. A period outside the year, or a
// layout without sections, extracts nothing. The table's errors go to the caller, the boxes written by
// then keep their new text.
Extraccion AlEntrar(EstadoFiscarn& estado, VentanaModelo& ventana, const DisenoDeclaracion& diseno);

// CALCULOS: the total box from the boxes it adds (each read with its decimal comma), written in the layout's
// format; in a layout with a complementary return the result box, the total as written less the deduction
// box; then the payment part from the result. Returns the result's text (ImporteFormateado).
QString CALCULOS(const EstadoFiscarn& estado, VentanaModelo& ventana, const DisenoDeclaracion& diseno);

} // namespace fiscarn
