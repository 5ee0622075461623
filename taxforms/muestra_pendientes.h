#pragma once

#include <cstdint>

namespace fiscarn {

struct ModuloFiscarn;

// The list of pending returns of the return table in slot `numTabla`: rebuilds the work table
// PendientesMensual with one row per company and a mark per return of the periodicity the module holds
// (Periodicidad), titles it with the model of FormularioModelo's name and the working date, and shows it in
// the grid window, ordered by name, until the user closes it. An empty return table says so and leaves the work
// table as it is; a failure is shown in the standard error box and nothing is shown.
void MuestraPendientes(ModuloFiscarn& modulo, std::int16_t numTabla);

} // namespace fiscarn
