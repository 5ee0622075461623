/*
 * Describes the Plazen library to the shared contract tests, through callbacks that look up its
 * module state when called.
 */
#include "entorno_plazen.h"

#include "contracts/plazen/cls_plazen.h"
#include "contracts/plazen/modelos_plazen.h"
#include "contracts/plazen/modulo_plazen.h"

namespace plazen::prueba {

// The reset assigns a fresh value to the same static object, so its address does not change.
const LibreriaContratos Plazen{
    .nombre = "Plazen",
    .claseId = kClsPlazenClassId,
    .sesion = []() -> store::Sesion& { return moduloPlazen().sesion; },
    .impresion = []() -> mudral::LibreriaImprContrato& { return moduloPlazen().imprContrato; },
    .reinicia = [] { moduloPlazen() = {}; },
    .modelos = modelosPlazen,
};

} // namespace plazen::prueba
