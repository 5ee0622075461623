#pragma once

#include "contracts/modelo/tests/entorno_libreria.h"

namespace plazen::prueba {

using namespace mudral::prueba;

// The Plazen library as its tests know it.
extern const LibreriaContratos Plazen;

// The Plazen library's module state over a temporary program folder, with the payroll records its windows
// fill from and the empty tables of models 02 and 14.
class EntornoPlazen : public EntornoLibreria {
protected:
    EntornoPlazen() : EntornoLibreria(Plazen) {}
};

} // namespace plazen::prueba
