#pragma once

#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/core/ventana_modelo.h"

#include "general/ui/sesion_libreria.h"

#include <QTemporaryDir>
#include <memory>

namespace forms {
class Ventana;
}

namespace fiscarn {

// The tax-forms library's module state: one per loaded library, shared by its windows and by every
// ClsFiscarn object, filled by each call of the entry and kept from one call to the next. Errors the shared
// procedures report go to the standard error box; the windows place the advertising banner through
// `ventanas`.
struct ModuloFiscarn : EstadoFiscarn {
    ModuloFiscarn();
    ModuloFiscarn(const ModuloFiscarn&) = delete;
    ModuloFiscarn& operator=(const ModuloFiscarn&) = delete;

    // The return window on screen, whose boxes the lookup and payment procedures write; set by its load.
    VentanaModelo* FormularioActivo = nullptr;
    // The window on whose behalf a print, listing or pending-returns window works: its name names the model.
    forms::Ventana* FormularioModelo = nullptr;
    // The record window on whose behalf a listing works.
    forms::Ventana* FormularioListado = nullptr;

    general::SesionLibreria ventanas{sesion};

    // This terminal's own pending-returns work table (AbrePendientesTerminal): its folder, then its database,
    // so that the database is let go before the folder goes.
    std::unique_ptr<QTemporaryDir> CarpetaPendientes;
    std::shared_ptr<dao::Database> BasePendientes;
};

ModuloFiscarn& moduloFiscarn();

} // namespace fiscarn
