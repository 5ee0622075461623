#pragma once

#include "general/core/estado_general.h"

namespace general {

class VentanaEstandar;

// What the windows built on a field table need of the program or library that opens them, which implements it
// over its own module state.
class SesionVentanas {
public:
    virtual ~SesionVentanas() = default;

    // The general module's state: the display marker and the list order of the lookups.
    virtual EstadoGeneral& estado() = 0;
    // A window has loaded: the advertising banner goes over its banner area.
    virtual void ventanaAbierta(VentanaEstandar& ventana) = 0;
    // A window is closing: the advertising component is told and the caller's window gets the focus back.
    virtual void ventanaCerrada(VentanaEstandar& ventana) = 0;
};

} // namespace general
