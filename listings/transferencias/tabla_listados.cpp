/*
 * Replaces the rows of the listing work table through lookup::rewriteListing, which is given a
 * callback that writes them, and turns an empty listing into a notice to the user.
 */
#include "listings/transferencias/tabla_listados.h"

#include "lookup/listing_table.h"

namespace relavo {

void GrabaListadosNom(dao::Database& base, const std::vector<QStringList>& filas) {
    lookup::rewriteListing(base, TablaListados, [&filas](const lookup::WriteRow& escribe) {
        for (const QStringList& fila : filas) escribe(lookup::ListingRow(fila.cbegin(), fila.cend()));
    });
}

Extraccion EscribeListado(dao::Database& base, const std::vector<QStringList>& filas,
                          AvisosTransferencia& avisos) {
    // Written before the check for rows, so that an empty listing also clears what an earlier one
    // left in the table.
    GrabaListadosNom(base, filas);
    if (!filas.empty()) return Extraccion::Filas;
    avisos.Aviso(SinRegistros);
    return Extraccion::Ninguna;
}

} // namespace relavo
