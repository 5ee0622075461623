#include "contracts/mudral/modulo_mudral.h"

namespace mudral {

ModuloMudral& moduloMudral() {
    static ModuloMudral modulo;
    return modulo;
}

} // namespace mudral
