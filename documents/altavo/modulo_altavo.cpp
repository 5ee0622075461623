/*
 * Holds the library's single module state, built on first use.
 */
#include "documents/altavo/modulo_altavo.h"

namespace altavo {

ModuloAltavo& moduloAltavo() {
    static ModuloAltavo modulo;
    return modulo;
}

} // namespace altavo
