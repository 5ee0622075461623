#pragma once

#include "general/ui/sesion_libreria.h"

namespace forms {
class Ventana;
}

namespace obrant {

// Opens the listing-criteria dialog Imprgast modally for `llamador`, the window whose listing button was
// pressed (FormularioLlamador), and returns when the user closes it. The dialog takes its mode from the
// caller's Name, compared exactly: "MIncidencias", "MIncidenciasESP" and "MIncidenciasVAR" list incidents;
// "MConGeneral", "MConEmpresa" and "MConTrabajador" list the agreement concept lines of their level; a few
// more names serve the accounting reports; any other leaves the dialog as designed, building nothing.
//
// `sesion` is the opening library's own: the dialog reads its tables (slots of MiT), its active company,
// data folder, general settings (stored printer and font) and lookup list order, and leaves the concept
// listings' database in its MiBD. Each library that opens the dialog (employees, agreements) hands its own
// session, so each keeps its own module state:
//
//     obrant::AbreImprgast(*this, sesion);   // from the caller's Pendientes button
//
// The caller shows the hourglass before and the default pointer after, and sends an error it raises to the
// standard error box.
void AbreImprgast(const forms::Ventana& llamador, general::SesionLibreria& sesion);

} // namespace obrant
