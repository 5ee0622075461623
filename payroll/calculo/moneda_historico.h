#pragma once

#include <QString>

namespace rendak {

// A history amount in the calculated company's currency. History rows carry the currency they were written
// in: a euro row ("E") is multiplied by the euro rate in a peseta company, a peseta row ("P") divided by it
// in a euro company; any other row, a blank currency included, is taken as it is. The rate is the active
// company's text with a decimal comma ("166,386"); dividing by a rate of 0 raises 11.
double EnMonedaEmpresa(double importe, const QString& monedaFila, bool empresaEnEuros,
                       const QString& cambioEuro);

} // namespace rendak
