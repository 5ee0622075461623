#pragma once

#include "lookup/listing_table.h"
#include "store/schema/campo.h"
#include "store/schema/database_files.h"
#include "store/session/sesion.h"

#include <functional>
#include <vector>

namespace forms {
class Ventana;
}

namespace pactor {

// A listing of one of the library's tables: some of its rows copied into the scratch listing table of a
// database and shown in the listing grid.
struct ListadoTabla {
    // General: Listados of the companies database; Company: ListadosNOM of the active company's database.
    schema::DatabaseKind base;
    ranuras::Ranura origen;
    // The fields copied into campo0, campo1, ... of each listing row.
    std::vector<schema::Campo> campos;
    // The rows listed, the table standing on each in turn; every row when not given.
    std::function<bool(dao::Recordset&)> incluye = {};
    // The grid's description (lookup::gridDescription): columns, title and order options.
    std::vector<rt::Variant> columnas = {};
};

// Empties the listing table and copies into it, in the order of the source table's current index, the rows
// the listing takes, all in one transaction; how many. The database of the listing table becomes the
// session's MiBD, as every routine of the library that opens a database by its path leaves it.
int LlenaListado(store::Sesion& sesion, const ListadoTabla& listado);

// The listing table shown in the listing grid, which `llamador` opens.
void MuestraListado(const store::Sesion& sesion, const ListadoTabla& listado, const forms::Ventana& llamador);

} // namespace pactor
