#pragma once

#include "taxforms/programa_agencia.h"

#include <QString>

namespace files {
class DriveMap;
}
namespace forms {
class Ventana;
}
namespace store {
struct Sesion;
}

// The tax agency's two programs for form 190, run for the summary sheet of one company: each gets its input
// files made whole and put in place, its old error report deleted, and is waited for until the user closes
// it, the window kept painted under a wait whose Cancelar ends the program. The companies table (slot 3) and
// the summary sheets (slot 5) are left on the company. Both raise, before any file is touched: 3021 naming
// the company when its summary sheet or its company row is not stored, what the records refuse (an amount a
// field cannot carry), 53 when the program is not there.
namespace fiscarn {

// The printing program with the return TP and the year and the carrier sheet CART190 in IPDF2000, run in that
// folder, where it leaves its error report.
FinAgencia ImprimeLaser190(forms::Ventana& ventana, store::Sesion& sesion, const QString& codigo,
                           const QString& cajaAnio);
// The printing program's error report.
QString InformeLaser190(const store::Sesion& sesion);

// The validation program with the diskette file of the year on the diskette drive of the general settings and
// the carrier sheet CART190 in the program folder, where it leaves its error report.
FinAgencia ValidaDisco190(forms::Ventana& ventana, store::Sesion& sesion, const QString& codigo,
                          const QString& cajaAnio, const files::DriveMap& unidades);
// The validation program's error report.
QString InformeValidacion190(const store::Sesion& sesion);

} // namespace fiscarn
