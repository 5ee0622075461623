#pragma once

#include "general/ui/sesion_ventanas.h"
#include "store/session/sesion.h"

#include <QString>

namespace settings {

// What the settings windows need of the main program's session. The main program implements it over its
// module state and its database routines; tests implement it over a small fixture. A settings window that
// closes also enables the main window and reopens its menu on the entry that opened the window.
class SesionAjustes : public general::SesionVentanas {
public:
    // The main program's session: paths, the configuration records, the working year, the currency flag,
    // the list order of the lookups, the display marker and the recordset array.
    store::Sesion& estado() override = 0;

    // The table of a slot of the recordset array; none when it is not open.
    store::Tabla tabla(ranuras::Ranura ranura) { return estado().tabla(ranura); }

    // Creates or upgrades and opens the general databases, then the year and company databases of the
    // active company record and the working year: ActualizaFicherosGenerales, AbreFicherosGenerales,
    // ActualizaBaseAnual and AbreFicherosEmpresa in this order. They show their own errors.
    virtual void abreBasesEmpresa() = 0;

    // The company lookup of the lookup library ("Empresas": name, then code): the line chosen, or the
    // empty text when nothing was chosen.
    virtual QString consultaEmpresas(short orden) = 0;
};

} // namespace settings
