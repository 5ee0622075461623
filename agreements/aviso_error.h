#pragma once

#include "general/ui/bas_general_ventanas.h"

namespace general {
class VentanaEstandar;
}
namespace store {
struct Sesion;
}

namespace pactor {

// Runs a step of a window; an error it raises goes to the standard error box and ends the step there.
template <class Paso> void ConAvisoDeError(Paso&& paso) {
    try {
        paso();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The loading steps every window of the library shares: the data paths and configuration records read (an
// error told and passed over), and the active company's code, name and year in the title panel.
void MuestraEmpresaActiva(general::VentanaEstandar& ventana, store::Sesion& sesion);

} // namespace pactor
