/*
 * Builds the module state on the first call of moduloRetenz() and returns that same object
 * afterwards.
 */
#include "taxforms/retenz/modulo_retenz.h"

#include "general/ui/bas_general_ventanas.h"

namespace retenz {

ModuloRetenz::ModuloRetenz() {
    sesion.avisos = &general::ErroresEnCaja();
}

ModuloRetenz& moduloRetenz() {
    static ModuloRetenz modulo;
    return modulo;
}

} // namespace retenz
