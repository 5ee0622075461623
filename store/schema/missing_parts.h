#pragma once

#include "store/schema/table_schema.h"
#include "store/session/sesion.h"

#include <vector>

namespace schema {

// The item that a look-up in a collection of the database finds, or nothing when the collection has no item
// of that name (3265); each look-up reads the catalog once, where a walk over the collection reads it for
// every item.
template <class Busqueda> auto siExiste(Busqueda&& busqueda) -> decltype(busqueda()) {
    try {
        return busqueda();
    } catch (const rt::Error& e) {
        if (e.number() != 3265) throw;
        return {};
    }
}

// An index of the schema that a table of the database lacks.
struct IndiceQueFalta {
    const TableSchema* tabla;
    const IndexDef* indice;
};

// What an open database lacks of the schema of its kind: whole tables, and indexes of the tables it has. A
// database made or cut short by an older build, stopped between a table and its indexes, lacks them.
struct Faltas {
    std::vector<const TableSchema*> tablas;
    std::vector<IndiceQueFalta> indices;

    bool ninguna() const { return tablas.empty() && indices.empty(); }
};
Faltas faltasDe(dao::Database& base, DatabaseKind kind);

// Adds each index to its table of the open database, under the data folder's lock, as the table builder
// makes it, after emptying the table's slot (a table in use takes no index); a failure is shown and
// abandons that index only.
void anadeIndices(store::Sesion& s, dao::Database& base, const std::vector<IndiceQueFalta>& indices);

// Adds every index that the tables of the open database lack; a missing table is left to the openings,
// which make it when they come to it.
void completaIndices(store::Sesion& s, dao::Database& base, DatabaseKind kind);

} // namespace schema
