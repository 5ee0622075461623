#pragma once

#include "contracts/impresion/impresora_contratos.h"

namespace mudral {

// The page printers of the contract print dialog for the windows that are not contract models: the company
// certificate, the four employment documents and the TA.2 form. Each sets the printer and page up itself,
// prints one copy on the page in progress and ends neither the page nor the job, and traps nothing: an error
// ends it where it stands and reaches the caller. A window of another name gets the set-up and nothing
// printed.
class ImpresoraDocumentos {
public:
    explicit ImpresoraDocumentos(ImpresoraContratos& contratos);

    // The company certificate MCERTEMP on a blank sheet: its captions in their own fonts, its boxes in the
    // last caption's font, and the frame of the contribution table.
    void Impcert(const ModeloContrato& modelo);
    // The company certificate's boxes alone, for the pre-printed form, in the dialog's font at 9 points.
    void Impcert1(const ModeloContrato& modelo);
    // Page 1 of MPRORRO, MINCENTI, MNOTIFIN or MFINIQUITO on the page size the dialog holds, which it then
    // sets again by the paper; for MINCENTI page 1 ends and the back prints as page 2. False when that back
    // failed (its error box already shown).
    bool Imprimematri(const ModeloContrato& modelo);
    // The TA.2 form: its boxes and the marks of its option buttons and check boxes, in the dialog's font at
    // 9 points; continuous-paper flags act whatever the paper.
    void Imprimeta2(const ModeloContrato& modelo);

private:
    // The certificate's page set-up, then on a blank sheet its captions, its boxes and the frame, else its
    // boxes alone.
    void certificado(const ModeloContrato& modelo, bool enBlanco);

    ImpresoraContratos& contratos_;
    printer::Printer& prn_;
    EstadoImprContrato& estado_;
};

} // namespace mudral
