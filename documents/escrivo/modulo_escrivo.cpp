/*
 * Holds the library's single module state, constructed on the first call.
 */
#include "documents/escrivo/modulo_escrivo.h"

namespace escrivo {

ModuloEscrivo& moduloEscrivo() {
    static ModuloEscrivo modulo;
    return modulo;
}

} // namespace escrivo
