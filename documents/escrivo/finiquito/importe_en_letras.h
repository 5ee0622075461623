#pragma once

#include <QString>
#include <optional>

namespace escrivo {

// An amount written out in Spanish capitals, as the settlement receipt writes it: the feminine forms ("UNA",
// "DOSCIENTAS") whatever the currency, the hundreds of millions in "OS"; millions, thousands and units, then
// " CON " and the cents when there are any. The pieces keep their own blanks, so some words stand two blanks
// apart ("VEINTE  ", " MIL  "): 1,500 gives " MIL QUINIENTAS ", 2,000.50 "DOS MIL  CON CINCUENTA". Nothing
// for an amount of 1,000 million or more, which the words do not reach.
std::optional<QString> ImporteEnLetras(double importe);

// The amount as box 5 of the settlement receipt holds it: its words and the currency word (" PESETAS" for the
// flag "P" or an empty one, " EUROS" otherwise), cut to 62 characters; empty when the words do not reach it.
QString ImporteEscrito(double importe, const QString& moneda);

} // namespace escrivo
