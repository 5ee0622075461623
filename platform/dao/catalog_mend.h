#pragma once

#include <QStringList>

namespace dao::detail {

class Handle;

// The catalog's tables that lost rows in a rebuild.
struct CatalogLosses {
    QStringList tables;
};

// Mends the catalog of a database made again, inside its transaction: every field of its tables that the
// catalog no longer describes, or describes otherwise than its table's definition makes it, is described
// again from that definition, which holds its type, width, zero-length permission and requirement; every
// index, from its own definition, which holds its key, uniqueness, requirement and Nulls left out; what the
// catalog describes of tables, fields or indexes that are not there is dropped. Returns what could not be
// made again, as the user knows it: the tables whose definitions were lost (when `definitionsMayBeLost`), the
// mark of a primary key, the stored queries and the database's properties.
QStringList mendCatalog(const Handle& into, const CatalogLosses& losses, bool definitionsMayBeLost);

// What the catalog of a database lacks of its tables' fields and indexes, describes otherwise than their
// definitions make them, or describes that is not there, told for the first; empty when it describes them as
// they are made, as mendCatalog leaves it.
QString catalogGap(const Handle& db);

} // namespace dao::detail
