#pragma once

#include "employees/ventanas/registro_trabajador.h"

#include <optional>

// CompruebaDatos: the checks the employee window makes before it saves a worker and the situation on screen.
// They stop at the first that fails; nothing is written then, and what was typed stays.
namespace obrant {

// What the window does with a check that failed: the message with its icon, the pages it brings forward and
// the box that takes the focus.
struct FalloComprobacion {
    QString mensaje;
    int estilo = 0;           // the message box's icon
    int pagina = -1;          // the page of Tab1 brought forward; -1 none
    int paginaSituacion = -1; // the page of Tab2 brought forward; -1 none
    int foco = 0;             // the index of the box given the focus; 0 none
    friend bool operator==(const FalloComprobacion&, const FalloComprobacion&) = default;
};

// The family grids: a child row with one or two of its three cells filled, then an ascendant row with one of
// its two.
std::optional<FalloComprobacion> CompruebaGrids(const RegistroTrabajador& registro);
// The contracts' bonus dates (boxes 115, 116, 121, 122, 127, 128): those given follow one another without a
// gap from the first, each at least one day after the one before.
std::optional<FalloComprobacion> CompruebaContratos(const RegistroTrabajador& registro);
// The situation's interval (boxes 94 and 95) against the worker's stored situations, earliest start first;
// the situation itself and any that starts on the same day are not compared.
std::optional<FalloComprobacion> CompruebaSituaciones(const RegistroTrabajador& registro,
                                                      const std::vector<SituacionGuardada>& guardadas);

// ValidaTrabajador: every check in order, the required boxes first; the stored situations are read last, from
// the company database. Raises 13 for a date box whose text is no date.
std::optional<FalloComprobacion> CompruebaDatos(const RegistroTrabajador& registro, store::Sesion& sesion);

} // namespace obrant
