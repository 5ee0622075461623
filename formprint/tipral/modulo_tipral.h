#pragma once

#include "formprint/imprimir/libreria_imprimir.h"

namespace tipral {

// The library's module state: the settings, the printer its pages go to and the font object, shared by
// IPagNom, IprimePag and the library's print window (whose job no entry of this library sets).
LibreriaImprimir& moduloTipral();

} // namespace tipral
