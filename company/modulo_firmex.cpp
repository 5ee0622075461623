/*
 * Builds the library's one module state at the first call.
 */
#include "company/modulo_firmex.h"

namespace firmex {

ModuloFirmex& moduloFirmex() {
    static ModuloFirmex modulo;
    return modulo;
}

} // namespace firmex
