#pragma once

#include <QString>

namespace fiscarn {

class DbGridPendientes;
class ImprMant;

// Where the listing window puts the focus on its first activation when the company code is given (with no
// company code it goes to the code).
enum class FocoListado { Periodo, ClaveOMostrar, Mostrar, PeriodoOMostrar, Ninguno };

// What the listing window does for one calling window.
struct RamaListado {
    QString ventana;      // the calling window's name in capitals
    QString claves;       // the keys the key box takes, upper-cased; empty: the character as typed
    QString periodicidad; // the period box's rule (FiltraTeclaPeriodo); empty: none
    FocoListado foco = FocoListado::Ninguno;
    void (ImprMant::*genera)(DbGridPendientes&) = nullptr; // none: the show button lists nothing
};

// The branch of a calling window by its name (letter case ignored); a name without one gets the key as
// typed, no period rule, no focus and no listing.
const RamaListado& RamaDeListado(const QString& ventana);

} // namespace fiscarn
