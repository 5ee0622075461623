/*
 * Small helpers for the calculation's databases: they build the path of a company-year file, check
 * that it exists, and test or index an open table. Callers check existence before they open a
 * path.
 */
#include "payroll/calculo/bases_datos_calculo.h"

#include "store/schema/database_files.h"

namespace rendak {

QString RutaAnioEmpresa(const store::Sesion& sesion, const QString& empresa, const QString& anio) {
    return sesion.RutaDatos + schema::databaseFileName(schema::DatabaseKind::CompanyYear, empresa, anio);
}

bool ExisteBaseDatos(const QString& ruta) {
    return schema::databaseExists(ruta);
}

bool TieneFilas(dao::Recordset& tabla) {
    return tabla.RecordCount() > 0;
}

void PonIndice(dao::Recordset& tabla, const QString& indice) {
    if (tabla.Index().compare(indice, Qt::CaseInsensitive) != 0) tabla.setIndex(indice);
}

} // namespace rendak
