#pragma once

#include "store/session/sesion.h"

#include <QString>
#include <functional>

namespace pactor {

// One month of a company's employees to bring their company agreement into: the company (five digits), the
// month ("01" to "12") and the employee numbers from first to last.
struct RangoTraspaso {
    QString empresa;
    QString mes;
    int desde = 0;
    int hasta = 0;
};

// What the run tells and asks while it goes: the employee about to be asked about ("00012   name"), and the
// question before a situation's stored lines are replaced, answered as the three-button prompt answers: "1"
// replace them, "2" replace them and every other without asking, "3" keep them.
struct AvisosTraspaso {
    std::function<void(const QString& trabajador)> trabajador;
    std::function<QString(const QString& pregunta)> pregunta;
};

// The company agreement brought into each employee month of the range: every situation of an employee on
// file that is in force during the month (begun on or before its last day, not ended before its first) takes
// the company lines of its agreement and category, and the agreement's extras when the company keeps them,
// in the company's databases and its company-year database of the session's active year, each opened for the
// run. A situation whose agreement and category
// have no company line is passed over. Stored lines are replaced once the question allows it; stored extras
// without lines are rewritten in place unasked. Each situation lands whole or not at all: a database failure
// raises, the situations done before it kept, and `escritos` counts the employee months written up to then.
void TraspasaConvenio(store::Sesion& sesion, const RangoTraspaso& rango, const AvisosTraspaso& avisos,
                      int& escritos);

} // namespace pactor
