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

// What the employee pass wrote, for the end message of its run.
struct TrabajadoresTraspasados {
    bool detenido = false; // it stopped at a check or at No, and wrote nothing
    int trabajadores = 0;  // the workers whose fixed data it wrote
    int situaciones = 0;
    int conceptos = 0; // the lines of the workers' agreements
    int incidencias = 0;
    // A line for each thing written: "Trabajadores: 2, con 3 situaciones.".
    QStringList lineas() const;
};

// The history step, called in the company-year file's writing for each record whose worker is there, with
// the record's rows of Temp3 (HistoricoTraspaso). Without one the history is not written.
using TraspasoHistorico = std::function<void(store::Sesion& sesion, const std::vector<FilaTemp3>& filas,
                                             const TrabajadorTraspasado& trabajador)>;

// The DOS employee file staged into Temp and, for the groups ticked, the worker concept, history and
// incident files into Temp3 (both emptied first); records refused for their dates told in one message. The
// groups other than the employees' need workers on file or the employees ticked. Workers on file that the
// file brings are written over only after Yes to the question that names them, which removes their
// situations first; the company's other workers stay as they are. Then each staged record, in the order of
// social-security number and hire date, joins the worker of the record before it (same number, or no
// number and the same name) or starts one coded by its DOS code; it becomes a new situation of that worker,
// or, without the employees ticked, goes to the situation an earlier pass made of it (SituacionDelRegistro),
// so that a rerun writes its rows over where they are. Its concepts and extra pays (program code "04"),
// history and incidents go to that worker and situation.
//
// Each database file takes its writes in one transaction, in this order: the company's (situations, fixed
// data, sick leaves and holidays), the catalogue of concepts, the company-year's (concept lines, extra pays,
// history, variable incidents). An error in one leaves that file and those after it as they were, names the
// DOS worker record it met and goes to the caller; running the pass again gives the rows of a pass that
// never stopped. Records whose worker is not on file, and incidents that could not be written, are named
// at the end.
TrabajadoresTraspasados TraspasaTrabajadores(store::Sesion& sesion, const CarpetaDos& carpeta,
                                             const PeticionTraspaso& peticion, VentanaTraspaso& ventana,
                                             const TraspasoHistorico& historico = {});

// The records the import has turned into employee data, of the records it staged.
using Avance = std::function<void(long hechos, long total)>;

// The employee import: the DOS employee file Tra<c>.Dat of the folder `programa` (the program folder), c the
// session's active company, into that company's workers, as the pass above takes the employees with their
// concepts, but for the import's own record cut, its writers' variants (Origen::Importacion) and its concept
// lines, from Con<c>.Dat as they stand; the catalogue of concepts is left alone. Records of one
// social-security number, a blank one too, make one worker. A missing file is told, naming the folder, and a
// file without a record to take changes nothing; either way no question is asked. The import ends saying
// what it wrote and where, what it could not read whole, and that the company needs a work centre when its
// year has none.
void TraspaTrabajadores(store::Sesion& sesion, const CarpetaDos& programa, VentanaPaso& ventana,
                        const Avance& avance = {});

} // namespace traspaso
