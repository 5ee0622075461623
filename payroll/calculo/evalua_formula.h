#pragma once

#include "payroll/calculo/estado_calculo.h"

#include <QString>
#include <functional>
#include <optional>

namespace rendak {

// The value of a formula text over numbers, names, "+", "-", "*", "/" and parentheses. Groups go first, then
// every "*" and "/" from left to right, then every "+" and "-"; a missing operand is 0 (so a leading "-" is
// a sign, and 2*-3 is 2*0-3), a quotient by 0 is 0, and every intermediate value keeps 15 significant
// digits. An operand is a run of other characters: a number when its first character is not above "9"
// (read with ConvierteNumero), otherwise a name, whose value `valorNombre` gives.
//
// A malformed formula has no value: parentheses that do not pair up in order ("(ANT+BON", "ANT)+(") or a
// group with no operator before or after it ("2(ANT+1)", "(N)(D)", "(N)2"). The formula editors only warn
// about these, so they reach the calculation. A result beyond the double range raises 6.
std::optional<double> ValorFormula(const QString& formula,
                                   const std::function<double(const QString&)>& valorNombre);

// Values the formula concept of row `concepto` three times: with the first column of the formula variables
// into amount column 19, then with the second into 21 (where "N" is 30 when the part-time days are blank)
// and into 23. A name that is not one of the fourteen variables (N L LV LS FIN D IRP BON HTP PS HC ANT DIT
// DVA, exact case) refers to the concept whose number starts at its second character (C001, X1 and N2 are
// concepts 1, 1 and 2; IRPF is concept 0) and reads that concept's column of the same evaluation as it
// stands. A result is rounded to the currency and a negative one is left empty; nothing already paid is
// taken off. A malformed formula leaves the three columns empty and gives false. A concept number outside
// the matrix raises 9, a result longer than nine characters 6.
bool EvaluaFormula(EstadoCalculo& estado, const QString& formula, int concepto, const QString& diasParcial);

} // namespace rendak
