#pragma once

#include "general/ui/sesion_ventanas.h"
#include "main/app/publicidad.h"
#include "store/session/sesion.h"

#include <array>
#include <cstdint>
#include <memory>

namespace firmex {

// The library's module state: one per loaded library, shared by its windows and by every ClsFirmex object,
// filled by each call of the entry and kept from one call to the next.
struct ModuloFirmex {
    // The caller's database handles and tables, the active company (RegEmpresaActiva), the currency flag, the
    // working date, the data paths and the list order of the lookups.
    store::Sesion sesion;
    // True while the company window's code names no stored company: a new company is being prepared.
    bool RegistroNuevo = false;
};

ModuloFirmex& moduloFirmex();

// What a window of the library needs of it: the module state, and the advertising banner that each window
// places over its banner area while it is open (passed over when the component is not installed).
class SesionFirmex : public general::SesionVentanas {
public:
    explicit SesionFirmex(ModuloFirmex& modulo) : modulo(modulo) {}

    store::Sesion& estado() override { return modulo.sesion; }
    void ventanaAbierta(general::VentanaEstandar& ventana) override;
    void ventanaCerrada(general::VentanaEstandar& ventana) override;

    ModuloFirmex& modulo;

private:
    std::shared_ptr<app::ClsPublicidad> publicidad_;
    // The component keeps the rectangle's address while the window is open.
    std::array<std::int32_t, 4> rectangulo_{};
};

} // namespace firmex
