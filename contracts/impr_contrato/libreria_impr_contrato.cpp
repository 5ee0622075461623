/*
 * Creates the library's printer from the system default on first request and keeps it for later
 * ones, and runs the dialog as a local object that lasts until showModal() returns.
 */
#include "contracts/impr_contrato/libreria_impr_contrato.h"

#include "contracts/impr_contrato/impr_contrato.h"

#include "platform/forms/modal.h"
#include "platform/printer/printer_list.h"

namespace mudral {

printer::Printer& LibreriaImprContrato::impresora() {
    if (!impresora_) impresora_ = std::make_unique<printer::Printer>(printer::defaultPrinter());
    return *impresora_;
}

void AbreImprContrato(LibreriaImprContrato& libreria, general::SesionLibreria& sesion,
                      const forms::Ventana& llamador) {
    ImprContrato dialogo(libreria, sesion, llamador);
    forms::showModal(dialogo);
}

} // namespace mudral
