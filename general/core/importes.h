#pragma once

#include <QString>

namespace general {

// How the rounding character of a format code is read. The payroll libraries know two modes: "1" adds half
// a unit of the last kept decimal and "2" adds 0.49 of it (so an exact half stays down). The tax-forms
// library knows "1" only and cuts the further decimals under any other character.
enum class ReglaRedondeo { Nomina, Fiscal };

// An amount as the tables, screens and files hold it. The format code is read by position: 1 the rounding
// ("1", "2" as above, anything else cuts), 2 "1" to give a whole amount the decimals too, 3 the number of
// decimals (a non-digit counts as 0), 4 the fill character, 5 "S" to write a zero amount (otherwise a zero
// amount gives fill only). Rounding works on the amount's 15-significant-digit decimal text, not on the
// double, so 2.675 with "112 N" gives "2,68"; halves go away from zero. The text is right-aligned to the
// width with at most 25 fill characters, then loses its leading blanks; the point becomes ",", with no
// thousands separator. With width 9: 1234.565 "112 N" gives "1234,57", 0 "112 N" the empty text, -0.5
// "112 N" "-,50", 12.5 "200 N" "12"; 123 "1000" at width 5 gives "00123".
//
// Width 0 gives the empty text, whatever the amount. An amount whose text is longer than any other width
// raises 6 (overflow) instead of losing its leading digits; so does one that is not finite. A code of fewer
// than four characters or a negative width raises 5.
QString FormateaImporte(int ancho, double importe, const QString& formato,
                        ReglaRedondeo regla = ReglaRedondeo::Nomina);

// A finite amount that only goes to paper, where no field bounds it: the text FormateaImporte gives with a
// blank-fill code, whole however long it is, so a wide figure never stops a print.
QString ImporteImpreso(double importe, const QString& formato);

} // namespace general
