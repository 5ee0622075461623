#pragma once

#include "taxforms/core/estado_fiscarn.h"

// The checks that position a table on the row a lookup chose (DevueltoConsulta). Each shows its own errors in
// the standard error box (a table that is not open in its slot) and then answers false.
namespace fiscarn {

// The companies table (slot 3) on the code in characters 56 to 60 of the line (name 53 wide, two blanks,
// code): true when it stands on that company. A line left empty or blank answers false and seeks nothing.
bool CompruebaEmpresa(EstadoFiscarn& estado);
// The same for the register of tax identification numbers (slot 7), on characters 44 to 55 (name 41 wide,
// two blanks, number). The value is sought without the blanks its column pads it with.
bool CompruebaNif(EstadoFiscarn& estado);

} // namespace fiscarn
