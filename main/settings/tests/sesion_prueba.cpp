/*
 * Keeps what the settings windows ask of the program in lists that tests can compare in order.
 */
#include "sesion_prueba.h"

#include "general/ui/ventana_estandar.h"

namespace settings {

void SesionPrueba::abreBasesEmpresa() {
    aperturas << session.empresa().codigo + QLatin1Char('/') + session.AnioTrabajo;
    // The exchange empties alAbrir before calling it, so a reopening from inside the callback does
    // not run it again.
    if (alAbrir) std::exchange(alAbrir, {})();
}

QString SesionPrueba::consultaEmpresas(short orden) {
    consultas << orden;
    return lineaConsulta;
}

void SesionPrueba::ventanaAbierta(general::VentanaEstandar& ventana) {
    avisos << "abierta " + ventana.Name();
}

void SesionPrueba::ventanaCerrada(general::VentanaEstandar& ventana) {
    avisos << "cerrada " + ventana.Name();
}

} // namespace settings
