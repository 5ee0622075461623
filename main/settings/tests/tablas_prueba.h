#pragma once

#include "platform/dao/dao.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace settings {

using Filas = std::vector<QStringList>;

// A table of `campos` text fields campo0.. with a primary index on its first `claves` fields, filled with
// `filas` and opened as a table-type recordset on that index.
std::shared_ptr<dao::Recordset> creaTabla(dao::Database& base, const QString& nombre, int campos,
                                          const QString& indice, int claves, const Filas& filas);

// Every row in index order, each field as text.
Filas contenido(dao::Recordset& tabla);

} // namespace settings
