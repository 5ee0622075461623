#pragma once

#include "general/ui/banner.h"
#include "general/ui/sesion_ventanas.h"
#include "store/session/sesion.h"

namespace general {

// What a window of a module library needs of it: the library's session (its tables, the active company, the
// currency flag), and the advertising banner that each window places over its banner area while it is open
// (passed over when the component is not installed).
class SesionLibreria : public SesionVentanas {
public:
    explicit SesionLibreria(store::Sesion& sesion) : sesion(sesion) {}

    store::Sesion& estado() override { return sesion; }
    void ventanaAbierta(VentanaEstandar& ventana) override;
    void ventanaCerrada(VentanaEstandar& ventana) override;

    store::Sesion& sesion;

private:
    Banner banner_;
};

} // namespace general
