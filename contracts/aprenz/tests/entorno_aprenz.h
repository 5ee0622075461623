#pragma once

#include "contracts/modelo/tests/entorno_libreria.h"

namespace aprenz::prueba {

using namespace mudral::prueba;

// The Aprenz library as its tests know it.
extern const LibreriaContratos Aprenz;

// The Aprenz library's module state over a temporary program folder, with the payroll records its windows
// fill from and the empty tables of models 85 and 95.
class EntornoAprenz : public EntornoLibreria {
protected:
    EntornoAprenz() : EntornoLibreria(Aprenz) {}
};

} // namespace aprenz::prueba
