#pragma once

#include <QString>

namespace mudral {

// A model's caption as a company in euros prints it: a sum in pesetas the law fixes ("650.000 pesetas",
// "650.000 ptas.") in euros at the fixed conversion rate, with two decimals; "pesetas brutas" as "euros
// brutos"; any other "pesetas" or "Ptas." as "euros" or "Euros". Any other caption as it stands.
QString RotuloEnEuros(const QString& rotulo);

} // namespace mudral
