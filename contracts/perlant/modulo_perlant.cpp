/*
 * Holds the library's single module state, created on first use.
 */
#include "contracts/perlant/modulo_perlant.h"

namespace perlant {

ModuloPerlant& moduloPerlant() {
    static ModuloPerlant modulo;
    return modulo;
}

} // namespace perlant
