#pragma once

#include <QString>

namespace rendak {

// Rounds an amount to a whole multiple of a unit and returns it as the calculation's amount text (width 9,
// "100 N" in pesetas, "112 N" in euros; the empty text for zero). The quotient is rounded with the payroll
// rule "200 N" / "212 N": a fraction must reach 0.51 of the last kept place to go up, so 12350 to units of
// 100 gives 12300 and 12351 gives 12400. A unit of 0, which is what euro companies have, means no rounding
// to a multiple: the amount is only formatted. The amount may be a text with a decimal comma.
QString RedondeaMultiplo(double importe, double unidad, bool euros);
QString RedondeaMultiplo(const QString& importe, double unidad, bool euros);

} // namespace rendak
