#pragma once

#include "migration/dos/ejecuta_traspaso.h"
#include "migration/dos/temp_dos.h"

#include <functional>

namespace store {
struct Sesion;
}

// The employee pass of the migration run (groups "Trabajadores", "Convenios Trabajadores", "Histórico" and
// "Incidencias"), over the target company's tables that the run has opened.
namespace traspaso {

// A staged record on its way: its DOS worker code, the worker and the situation it went to.
struct TrabajadorTraspasado {
    QString trabajadorDos;
    QString Traba;
    QString Situ;
};

// The history step, called in the company-year file's writing for each record whose worker is there, with
// the record's rows of Temp3 (HistoricoTraspaso). Without one the history is not written.
using TraspasoHistorico = std::function<void(store::Sesion& sesion, const std::vector<FilaTemp3>& filas,
                                             const TrabajadorTraspasado& trabajador)>;

// The DOS employee file staged into Temp and, for the groups ticked, the worker concept, history and
// incident files into Temp3 (both emptied first); records refused for their dates told in one message. The
// groups other than the employees' need workers on file or the employees ticked. Workers on file are
// written over only after Yes to the question, which removes their situations first. Then each staged
// record, in the order of social-security number and hire date, joins the worker of the record before it
// (same number, or no number and the same name) or starts one coded by its DOS code; it becomes a new
// situation of that worker, or, without the employees ticked, goes to the worker's last situation. Its
// concepts and extra pays (program code "04"), history and incidents go to that worker and situation.
//
// Each database file takes its writes in one transaction, in this order: the company's (situations, fixed
// data, sick leaves and holidays), the catalogue of concepts, the company-year's (concept lines, extra pays,
// history, variable incidents). An error in one leaves that file and those after it as they were, names the
// DOS worker record it met and goes to the caller; running the pass again gives the rows of a pass that
// never stopped. Records whose worker is not on file, and incidents that could not be written, are named
// at the end.
void TraspasaTrabajadores(store::Sesion& sesion, const CarpetaDos& carpeta, const PeticionTraspaso& peticion,
                          VentanaTraspaso& ventana, const TraspasoHistorico& historico = {});

} // namespace traspaso
