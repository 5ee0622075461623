/*
 * Connects the shared contract-library tests to Aprenz through lambdas that call moduloAprenz()
 * each time they run, so they reach the state that stands after reinicia has assigned a fresh one.
 */
#include "entorno_aprenz.h"

#include "contracts/aprenz/cls_aprenz.h"
#include "contracts/aprenz/modelos_aprenz.h"
#include "contracts/aprenz/modulo_aprenz.h"

namespace aprenz::prueba {

const LibreriaContratos Aprenz{
    .nombre = "Aprenz",
    .claseId = kClsAprenzClassId,
    .sesion = []() -> store::Sesion& { return moduloAprenz().sesion; },
    .impresion = []() -> mudral::LibreriaImprContrato& { return moduloAprenz().imprContrato; },
    .reinicia = [] { moduloAprenz() = {}; },
    .modelos = modelosAprenz,
};

} // namespace aprenz::prueba
