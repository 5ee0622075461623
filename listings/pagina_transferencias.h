#pragma once

#include "platform/printer/printer.h"

#include <QString>

namespace relavo {

// The paper of the transfer printouts: the device chosen in the window's printer list and the lines per page
// of the continuous paper in the general settings (LineasPapel, "66" or "72").
struct PaginaTransferencias {
    printer::DevicePtr dispositivo;
    QString lineasPapel;
};

// Sets the printer up for a transfer printout: the device, draft quality, portrait, a page 203 mm wide and
// (lines - 2) sixths of an inch high (72 lines give 16805 twips, 66 give 15364), font Arial 8 not bold. A
// paper-lines setting of fewer than 3 lines is taken as 72, the settings' own first value.
void PreparaPagina(printer::Printer& impresora, const PaginaTransferencias& pagina);

} // namespace relavo
