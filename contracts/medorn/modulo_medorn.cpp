/*
 * Keeps the library's one module state, created at first use.
 */
#include "contracts/medorn/modulo_medorn.h"

namespace medorn {

ModuloMedorn& moduloMedorn() {
    static ModuloMedorn modulo;
    return modulo;
}

} // namespace medorn
