#pragma once

#include "main/app/pantalla.h"
#include "main/app/sesion_programa.h"

namespace app {

// Tells the user, once for each working year, that the year's reference tables (contract types,
// contribution rates and withholding tables, in pesetas and in euros) are all empty, and what to do: choose
// a year that has them or roll last year's over. Lookups and calculations over them would find nothing.
// Only with the year's tables open (a company active); the years whose templates the data folder holds are
// named.
void avisaAnioSinTablas(SesionPrograma& sesion, Pantalla& pantalla);

} // namespace app
