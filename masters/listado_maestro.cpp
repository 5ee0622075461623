/*
 * Fills the listing table from a recordset and opens the grid that shows it; the filling has to
 * come first, since the grid is given only the database's path and the table's name.
 */
#include "masters/listado_maestro.h"

#include "store/schema/database_files.h"

#include "platform/dao/dao.h"

namespace basteo {
namespace {

const QString kListado = QStringLiteral("ListadosNOM");

} // namespace

bool LlenaListadosNom(store::Sesion& sesion, dao::Recordset& tabla,
                      const std::vector<schema::Campo>& campos) {
    sesion.MiBD =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company));
    return lookup::copyIntoListing(*sesion.MiBD, kListado, tabla, campos) > 0;
}

// Works from the path and not from the open MiBD, and leaves the session unchanged.
void MuestraListadosNom(const store::Sesion& sesion, const std::vector<lookup::GridColumn>& columnas,
                        const QString& titulo, const forms::Ventana& llamador) {
    lookup::showListing(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company), kListado,
                        lookup::gridDescription(columnas, titulo, true), llamador);
}

} // namespace basteo
