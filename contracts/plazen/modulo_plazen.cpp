/*
 * Holds the library's single module state, built on first use.
 */
#include "contracts/plazen/modulo_plazen.h"

namespace plazen {

ModuloPlazen& moduloPlazen() {
    static ModuloPlazen modulo;
    return modulo;
}

} // namespace plazen
