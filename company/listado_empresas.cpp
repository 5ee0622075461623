#include "company/listado_empresas.h"

#include "lookup/listing_table.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "platform/dao/dao.h"

namespace firmex {
namespace {

namespace E = campos::Empresas;

// The fields of a company written into the listing's first fields, in order, and their columns.
const std::vector<schema::Campo> camposEmpresa = {E::campo5, E::campo0, E::campo4,  E::campo6,  E::campo7,
                                                  E::campo8, E::campo9, E::campo10, E::campo11, E::campo13};
const std::vector<lookup::GridColumn> columnas = {
    {"Apellidos y Nombre o Razón Social", 0, 100},
    {"NºEmp.", 1, 600},
    {"Nº Identif.", 0, 1300},
    {"Cl", 0, 400},
    {"Domicilio", 0, 1200},
    {"Num.", 0, 500},
    {"Esc.", 0, 400},
    {"Piso", 0, 400},
    {"Pta.", 0, 400},
    {"Municipio", 0, 1100},
};
const QString kListado = QStringLiteral("Listados");

} // namespace

bool llenaListadoEmpresas(store::Sesion& sesion) {
    dao::Recordset& empresas = sesion.tablaAbierta(ranuras::Empresas);
    auto base = dao::DBEngine::OpenDatabase(schema::databasePath(sesion, schema::DatabaseKind::General));
    return lookup::copyIntoListing(*base, kListado, empresas, camposEmpresa) > 0;
}

void listaEmpresas(store::Sesion& sesion, const forms::Ventana& llamador) {
    if (!llenaListadoEmpresas(sesion)) return;
    lookup::showListing(schema::databasePath(sesion, schema::DatabaseKind::General), kListado,
                        lookup::gridDescription(columnas, QStringLiteral("Listados de Empresas"), true),
                        llamador);
}

} // namespace firmex
