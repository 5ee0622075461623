/*
 * Fills a scratch listing table from one of the session's tables and shows it in the listing grid.
 * Both functions derive the database path and the table name from `listado.base`, so the same
 * ListadoTabla has to go to LlenaListado first and then to MuestraListado, which copies nothing
 * itself.
 */
#include "agreements/listado_tabla.h"

#include "agreements/modulo_pactor.h"
#include "lookup/listing_table.h"

#include "platform/dao/dao.h"

namespace pactor {
namespace {

QString tablaListado(schema::DatabaseKind base) {
    return base == schema::DatabaseKind::General ? QStringLiteral("Listados") : QStringLiteral("ListadosNOM");
}

} // namespace

int LlenaListado(store::Sesion& sesion, const ListadoTabla& listado) {
    dao::Recordset& origen = TablaPactor(sesion, listado.origen);
    sesion.MiBD = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, listado.base));
    return int(lookup::copyIntoListing(*sesion.MiBD, tablaListado(listado.base), origen, listado.campos,
                                       listado.incluye));
}

void MuestraListado(const store::Sesion& sesion, const ListadoTabla& listado,
                    const forms::Ventana& llamador) {
    lookup::showListing(schema::activeDatabasePath(sesion, listado.base), tablaListado(listado.base),
                        listado.columnas, llamador);
}

} // namespace pactor
