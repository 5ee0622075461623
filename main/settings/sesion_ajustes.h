#pragma once

#include "store/session/sesion.h"

#include <QString>

namespace general {
class VentanaEstandar;
}

namespace settings {

// What the settings windows need of the main program's session. The main program implements it over its
// module state and its database routines; tests implement it over a small fixture.
class SesionAjustes {
public:
    virtual ~SesionAjustes() = default;

    // The main program's session: paths, the configuration records, the working year, the currency flag,
    // the list order of the lookups, the display marker and the recordset array.
    virtual store::Sesion& estado() = 0;

    // The table of a slot of the recordset array; none when it is not open.
    store::Tabla tabla(ranuras::Ranura ranura) { return estado().tabla(ranura); }

    // Creates or upgrades and opens the general databases, then the year and company databases of the
    // active company record and the working year: ActualizaFicherosGenerales, AbreFicherosGenerales,
    // ActualizaBaseAnual and AbreFicherosEmpresa in this order. They show their own errors.
    virtual void abreBasesEmpresa() = 0;

    // The company lookup of the lookup library ("Empresas": name, then code): the line chosen, or the
    // empty text when nothing was chosen.
    virtual QString consultaEmpresas(short orden) = 0;

    // A settings window has loaded: the banner of the advertising component goes over its banner area.
    virtual void ventanaAbierta(general::VentanaEstandar& ventana) = 0;
    // A settings window is closing: the advertising component is told, the main window is enabled and its
    // menu reopened on the entry that opened the window.
    virtual void ventanaCerrada(general::VentanaEstandar& ventana) = 0;
};

} // namespace settings
