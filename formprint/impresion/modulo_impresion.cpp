/*
 * Holds the library's one module state, built at first use.
 */
#include "formprint/impresion/modulo_impresion.h"

namespace impresion {

tipral::LibreriaImprimir& moduloImpresion() {
    static tipral::LibreriaImprimir modulo(tipral::varianteImpresion());
    return modulo;
}

} // namespace impresion
