#pragma once

#include "listings/pagina_transferencias.h"

#include <QString>

namespace relavo {

// ImprimeComprobacionDisco: the transfer-order file of `registros` records, read back by record number,
// printed as the ordering company's header, one block per transfer and the totals, values as the file holds
// them.
void ImprimeComprobacionDisco(printer::Printer& impresora, const PaginaTransferencias& pagina,
                              const QString& fichero, int registros);

} // namespace relavo
