#pragma once

#include "taxforms/retenz/traspaso/traspaso_man190.h"

#include <QString>

namespace retenz {

// What a transfer of the companies `desde` to `hasta` (five-digit codes) into the Modelo 190 of `anio`
// (four digits) did, for the user: the payees written, of which companies and where; the companies that
// kept their payees; what was left out; and, when an error stopped it, at which company (the error itself
// is shown apart).
QString AvisoTraspaso(const ResultadoTraspaso& r, const QString& desde, const QString& hasta,
                      const QString& anio);

} // namespace retenz
