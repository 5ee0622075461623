#pragma once

#include "contracts/impresion/impresora_contratos.h"

namespace mudral {

// What the contract print dialog asks one print for, once its fields are checked.
struct PeticionImpresion {
    int copias = 0;             // 0 or less: no copy of the window itself
    bool basica = false;        // "Copia Básica S/N" answered "S": contract models add their basic copy
    bool hojasEnBlanco = false; // "&Hojas en Blanco": the certificate on a blank sheet
};

// The print of the dialog's calling window, by its exact name, on the printer the dialog chose:
// - MTA2, MCERTEMP and the documents MPRORRO, MINCENTI, MNOTIFIN, MFINIQUITO: a job for each copy;
// - a contract model: page 1 and its back for each copy, as two jobs on loose sheets of a printer, where the
//   user turns the sheet between them, and as one job otherwise (continuous paper, or a file, which takes
//   the back as the page after the front); then, when asked, the basic copy and its back once after all
//   copies, in the same jobs.
// Any other window prints nothing. A printer that fails has its error shown in the standard error box (naming
// the control it failed on) and the job in progress thrown away, so no half page reaches the printer; the
// print carries on with the next job. False when any job failed.
bool ImprimeLlamador(ImpresoraContratos& impresora, const ModeloContrato& modelo,
                     const PeticionImpresion& peticion);

} // namespace mudral
