#pragma once

#include "payroll/calculo/estado_calculo.h"

#include <QString>
#include <functional>

namespace rendak {

// The value of a formula text over numbers, names, "+", "-", "*", "/" and parentheses. Groups go first, then
// every "*" and "/" from left to right, then every "+" and "-"; a missing operand is 0 (so a leading "-" is
// a sign, and 2*-3 is 2*0-3), a quotient by 0 is 0, and every intermediate value keeps 15 significant
// digits. An operand is a run of other characters: a number when its first character is not above "9"
// (read with ConvierteNumero), otherwise a name, whose value `valorNombre` gives.
//
// The formula editors only warn, so every text reaches here and has a value. A group next to an operand or
// to another group with no operator between them is multiplied by it (2.(N+1), (N+1)2 and (N)(D) are
// products); a ")" that closes no group is passed over and a group still open at the end closes there
// ("ANT)+(" is ANT, "(ANT+BON" is ANT+BON). A result beyond the double range raises 6.
double ValorFormula(const QString& formula, const std::function<double(const QString&)>& valorNombre);

// Values the formula concept of row `concepto` three times: with the first column of the formula variables
// into amount column 19, then with the second into 21 (where "N" is 30 when the part-time days are blank)
// and into 23. A name that is not one of the fourteen variables (N L LV LS FIN D IRP BON HTP PS HC ANT DIT
// DVA, exact case) refers to the concept whose number starts at its second character (C001, X1 and N2 are
// concepts 1, 1 and 2; IRPF and SC are concept 0, which no line fills) and reads that concept's column of
// the same evaluation as it stands. A result is rounded to the currency and a negative one is left empty;
// nothing already paid is taken off. A concept number outside the matrix raises 9, a result longer than
// nine characters 6.
void EvaluaFormula(EstadoCalculo& estado, const QString& formula, int concepto, const QString& diasParcial);

} // namespace rendak
