#pragma once

#include "general/ui/sesion_libreria.h"

#include <QString>

namespace obrant {

// Opens the incident window of the name that the library entry receives ("MIncidencias" sick leave,
// "MIncidenciasESP" special situations, "MIncidenciasVAR" variable concepts) modally over the library's
// session, and returns when it closes; false, opening nothing, for any other name. `trabajador` and
// `situacion` are what the employee window hands over: the worker number, and for the variable-concept
// window the situation number.
bool AbreIncidencias(const QString& nombreVentana, general::SesionLibreria& sesion,
                     const QString& trabajador = {}, const QString& situacion = {});

} // namespace obrant
