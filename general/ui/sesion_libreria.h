#pragma once

#include "general/ui/sesion_ventanas.h"
#include "session/cls_publicidad.h"
#include "store/session/sesion.h"

#include <array>
#include <cstdint>
#include <memory>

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
    std::shared_ptr<session::ClsPublicidad> publicidad_;
    // The component keeps the rectangle's address while the window is open.
    std::array<std::int32_t, 4> rectangulo_{};
};

} // namespace general
