#pragma once

#include "formprint/imprimir/libreria_imprimir.h"

namespace impresion {

// The library's module state: its print window's job, settings and tables (slot 3 the companies), printer,
// font object and position tables; one per loaded library, shared by every ClsImpresion object and kept from
// one call to the next.
tipral::LibreriaImprimir& moduloImpresion();

} // namespace impresion
