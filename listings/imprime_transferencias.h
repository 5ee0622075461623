#pragma once

#include "listings/pagina_transferencias.h"
#include "listings/transferencias/datos_empresa.h"
#include "listings/transferencias/fila_transferencia.h"

#include "platform/runtime/variant.h"

#include <functional>
#include <vector>

namespace relavo {

// What the transfer listing shows: the company, the transfers by payment method and situation, the name of
// each paying bank (its payment method's description), the working date and the company's currency.
struct ListadoTransferencias {
    DatosEmpresa empresa;
    std::vector<FilaTransferencia> filas;
    std::function<QString(const QString& formaPago)> nombreBanco;
    rt::Date fecha;
    bool pesetas = false;
};

// ImprimeTransferencias: the listing, a group of pages per paying bank with its heading, one line per
// transfer and the bank's total; then, as a second job, the summary of every bank (ImprimeResumenBancos) with
// the grand total. Totals are rounded to the currency's decimals.
void ImprimeTransferencias(printer::Printer& impresora, const PaginaTransferencias& pagina,
                           const ListadoTransferencias& listado);

} // namespace relavo
