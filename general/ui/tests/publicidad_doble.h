#pragma once

#include "session/cls_publicidad.h"

// What the stand-in of the advertising component was given: the rectangle each window registered, read
// where the window keeps it, as the component reads it when it places the banner; nothing for a window not
// registered.
namespace publicidad_doble {

__attribute__((visibility("default"))) const session::PosicionPublicidad*
Registrada(session::Manejador ventana);

} // namespace publicidad_doble
