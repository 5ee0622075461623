#pragma once

#include "contracts/modelo/tests/entorno_libreria.h"

namespace perlant::prueba {

using namespace mudral::prueba;

// The Perlant library as its tests know it.
extern const LibreriaContratos Perlant;

// The Perlant library's module state over a temporary program folder, with the payroll records its windows
// fill from and the empty tables of its four models.
class EntornoPerlant : public EntornoLibreria {
protected:
    EntornoPerlant() : EntornoLibreria(Perlant) {}
};

// A window opens with the focus in the worker box, which keeps it the first time it is left blank; leaving it
// so once lets the user go on elsewhere.
void dejaElTrabajadorEnBlanco(forms::Ventana& v);

} // namespace perlant::prueba
