/*
 * Ties Perlant's module state to the shared contract tests. The accessors call moduloPerlant()
 * each time they are used, and reinicia assigns a default-built value over that same state.
 */
#include "entorno_perlant.h"

#include "contracts/perlant/cls_perlant.h"
#include "contracts/perlant/modelos_perlant.h"
#include "contracts/perlant/modulo_perlant.h"

namespace perlant::prueba {

const LibreriaContratos Perlant{
    .nombre = "Perlant",
    .claseId = kClsPerlantClassId,
    .sesion = []() -> store::Sesion& { return moduloPerlant().sesion; },
    .impresion = []() -> mudral::LibreriaImprContrato& { return moduloPerlant().imprContrato; },
    .reinicia = [] { moduloPerlant() = {}; },
    .modelos = modelosPerlant,
};

void dejaElTrabajadorEnBlanco(forms::Ventana& v) {
    tecleaYDeja(v, 1, "");
}

} // namespace perlant::prueba
