/*
 * Turns a window name into one of two window classes, with MIncidencias serving two of the names
 * through its ClaseIncidencia, and runs the window modally. The local pointer owns the window,
 * which is destroyed on return.
 */
#include "employees/incidencias_ventanas/abre_incidencias.h"

#include "employees/incidencias_ventanas/m_incidencias.h"
#include "employees/incidencias_ventanas/m_incidencias_var.h"

#include "platform/forms/modal.h"

namespace obrant {

bool AbreIncidencias(const QString& nombreVentana, general::SesionLibreria& sesion, const QString& trabajador,
                     const QString& situacion) {
    std::unique_ptr<VentanaIncidencias> ventana;
    // Names are compared exactly, case included. `situacion` reaches only the variable-concept
    // window.
    if (nombreVentana == QLatin1String("MIncidencias"))
        ventana = std::make_unique<MIncidencias>(ClaseIncidencia::Baja, sesion, trabajador);
    else if (nombreVentana == QLatin1String("MIncidenciasESP"))
        ventana = std::make_unique<MIncidencias>(ClaseIncidencia::Especial, sesion, trabajador);
    else if (nombreVentana == QLatin1String("MIncidenciasVAR"))
        ventana = std::make_unique<MIncidenciasVar>(sesion, trabajador, situacion);
    else
        return false;
    forms::showModal(*ventana);
    return true;
}

} // namespace obrant
