/*
 * Places the banner when a window opens; on closing, removes it and then lets the database engine
 * idle.
 */
#include "general/ui/sesion_libreria.h"

#include "general/ui/ventana_estandar.h"

#include "platform/dao/engine.h"

namespace general {

void SesionLibreria::ventanaAbierta(VentanaEstandar& ventana) {
    banner_.coloca(ventana, ventana.RectanguloBanner());
}

void SesionLibreria::ventanaCerrada(VentanaEstandar& ventana) {
    banner_.quita(ventana);
    dao::DBEngine::Idle();
}

} // namespace general
