#pragma once

#include "main/app/menu_table.h"
#include "main/app/pantalla.h"
#include "main/app/sesion_programa.h"

namespace app {

// The road from a menu entry to a library window: the checks, the session hand-over, the library call on a
// class created for it, the release and the menu return. A library that cannot be created or whose call
// fails shows the standard error box; what the handler created is released and the program goes on.
class LlamadaLibreria {
public:
    LlamadaLibreria(SesionPrograma& sesion, Pantalla& pantalla) : sesion_(sesion), pantalla_(pantalla) {}

    // Fills the payroll session object, creating it when there is none.
    void CargaSesionNomina();
    // Fills the tax-forms session object, creating it when there is none.
    void CargaSesionModelos();
    // Opens EMPRESAS.MDB into MiBE, the tax-forms database of the active company's year into MiBD and the
    // companies table, index "Icampo0", into the slot. The previous handles are let go, not closed, so the
    // tables other slots hold on them stay usable.
    void AbreBasesModelos(ranuras::Ranura ranura);

    // The company check; false after its message.
    bool compruebaEmpresa(int estiloAviso = 0);
    // The work-centre check (the slot Centros holds a record); false after its message. An unopened table
    // counts as no work centre; one that cannot be read is told by its error.
    bool compruebaCentro(int estiloAviso = 0);

    // Runs an entry of the library kinds (library, tax forms) through its checks, call and release; true
    // when the checks let it through, whether or not the library could be reached.
    bool ejecuta(const EntradaMenu& entrada);
    // The same followed by the menu return at the entry's place.
    void ejecutaDesdeMenu(const EntradaMenu& entrada, const PosicionMenu& posicion);
    // The menu-return keystrokes, one request each.
    void retornoMenu(const PosicionMenu& posicion);

    // The session fill, the library call and the release, without checks (the migration entry).
    void llamaLibreria(const EntradaMenu& entrada);

private:
    void llamaModelo(const EntradaMenu& entrada);
    // The active company's currency flag from its record after a library call: the company window may have
    // changed it. The flag the company library hands back is that of the company saved last, which need not
    // be the active one.
    void tomaIndicadorEuros();
    bool compruebaciones(const EntradaMenu& entrada);

    SesionPrograma& sesion_;
    Pantalla& pantalla_;
};

} // namespace app
