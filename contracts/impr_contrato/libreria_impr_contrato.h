#pragma once

#include "contracts/impresion/estado_impr_contrato.h"
#include "general/ui/sesion_libreria.h"

#include "platform/printer/printer.h"

#include <memory>

namespace forms {
class Ventana;
} // namespace forms

namespace mudral {

// What one library keeps of its contract print dialog, in its module state: the printer its prints go to
// (the system's default until a print chooses another, which stays chosen for the next opening) and the
// dialog's printing state, of which only the printers' shared font outlives an opening.
class LibreriaImprContrato {
public:
    printer::Printer& impresora();

    EstadoImprContrato estado;

private:
    std::unique_ptr<printer::Printer> impresora_;
};

// The print button of a contract, document, certificate or TA.2 window: the window becomes the dialog's
// calling window, and the dialog opens modally over it and returns when the user closes it. What prints is
// chosen by the window's name and read from its controls (Label1, Text1, Label2, Text4, option2, Check1).
void AbreImprContrato(LibreriaImprContrato& libreria, general::SesionLibreria& sesion,
                      const forms::Ventana& llamador);

} // namespace mudral
