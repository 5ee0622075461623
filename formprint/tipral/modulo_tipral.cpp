/*
 * Builds the library's shared state on first call and keeps it until exit.
 */
#include "formprint/tipral/modulo_tipral.h"

namespace tipral {

LibreriaImprimir& moduloTipral() {
    static LibreriaImprimir modulo(varianteTipral());
    return modulo;
}

} // namespace tipral
