/*
 * Holds the library's one module state, created at first use.
 */
#include "contracts/aprenz/modulo_aprenz.h"

namespace aprenz {

ModuloAprenz& moduloAprenz() {
    static ModuloAprenz modulo;
    return modulo;
}

} // namespace aprenz
