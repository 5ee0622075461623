/*
 * Creates the shared session state on first request and routes its errors to a box.
 */
#include "employees/ventanas/modulo_obrant.h"

#include "general/ui/bas_general_ventanas.h"

namespace obrant {

ModuloObrant::ModuloObrant() {
    sesion.avisos = &general::ErroresEnCaja();
}

ModuloObrant& moduloObrant() {
    static ModuloObrant modulo;
    return modulo;
}

} // namespace obrant
