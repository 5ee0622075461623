#include "employees/ventanas/modulo_obrant.h"

namespace obrant {

ModuloObrant& moduloObrant() {
    static ModuloObrant modulo;
    return modulo;
}

} // namespace obrant
