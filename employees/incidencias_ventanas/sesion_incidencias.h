#pragma once

#include "general/ui/sesion_ventanas.h"
#include "store/session/sesion.h"

namespace obrant {

// What the incident windows need of the library that opens them: its session (the data paths, the active
// company, the tables of its slots, the list order of the lookups) and its window services (the advertising
// banner) over that same session.
struct SesionIncidencias {
    general::SesionVentanas& ventanas;
    store::Sesion& datos;
};

} // namespace obrant
