#pragma once

#include "platform/dao/dao.h"
#include "store/session/sesion.h"

#include <QString>
#include <memory>

namespace rendak {

// The company-year database of a company and a two-digit year: the data folder's "N" + code + yy + ".MDB".
QString RutaAnioEmpresa(const store::Sesion& sesion, const QString& empresa, const QString& anio);

// Whether a database file exists in the data folder, its name matched without regard to case.
bool ExisteBaseDatos(const QString& ruta);

// Whether a table-type recordset holds any row.
bool TieneFilas(dao::Recordset& tabla);

// Puts a table-type recordset on an index, unless it is on it already: for a seek, which places it anyway.
void PonIndice(dao::Recordset& tabla, const QString& indice);

} // namespace rendak
