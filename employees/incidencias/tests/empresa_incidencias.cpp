/*
 * Puts the session fixture on company 00001, year 01, and opens a separate handle on that same
 * company's database for functions that take a database instead of a recordset.
 */
#include "empresa_incidencias.h"

#include "store/schema/database_files.h"

namespace obrant_prueba {

EmpresaIncidencias::EmpresaIncidencias() {
    s.setCompany(
        {.codigo = "00001", .nombre = "ALFA", .anio = "01", .fecha = {}, .imputacion = {}, .cambioEuro = {}});
}

std::shared_ptr<dao::Database> EmpresaIncidencias::empresa() const {
    return dao::DBEngine::OpenDatabase(
        schema::databasePath(s.session, schema::DatabaseKind::Company, "00001"));
}

} // namespace obrant_prueba
