/*
 * Holds the single module state, built on the first call.
 */
#include "payroll/rendak/modulo_rendak.h"

namespace rendak {

ModuloRendak& moduloRendak() {
    static ModuloRendak modulo;
    return modulo;
}

} // namespace rendak
