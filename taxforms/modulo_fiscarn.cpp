/*
 * Creates the module state on the first call of moduloFiscarn and routes its session's notices to
 * the error box.
 */
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"

namespace fiscarn {

ModuloFiscarn::ModuloFiscarn() {
    sesion.avisos = &general::ErroresEnCaja();
}

ModuloFiscarn& moduloFiscarn() {
    static ModuloFiscarn modulo;
    return modulo;
}

} // namespace fiscarn
