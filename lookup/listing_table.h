#pragma once

#include "platform/runtime/variant.h"
#include "store/schema/campo.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {
class Ventana;
}

// What every listing does around the listing grid: its rows written into a listing table, and that table
// shown in the grid with the columns described.
namespace lookup {

// A column of the listing grid: caption, alignment (0 left, 1 right, 2 centred) and width in twips.
struct GridColumn {
    QString title;
    int alignment = 0;
    int width = 0;
};

// The description FunAd::GTabla takes: the number of columns, caption, alignment and width of each, the
// title, and whether the grid offers its two orders.
std::vector<rt::Variant> gridDescription(const std::vector<GridColumn>& columns, const QString& title,
                                         bool orderOptions);

// The table `table` of the database file `database` in the listing grid, opened over `caller`; returns when
// the user closes it. Errors reach the caller.
void showListing(const QString& database, const QString& table, const std::vector<rt::Variant>& description,
                 const forms::Ventana& caller);

// A report's work table `table` (a filled listing table, shown in the order of its current index, or as
// written when it has none) in the listing grid under the title line `title`, opened over `caller`; returns
// when the user closes it. The grid shows one column per field of the table: the report's columns from
// column 0, then the filler column (the one after them), which takes the width the report's columns leave
// free (none when they take it all), and every further column hidden. An empty table shows an empty grid.
// Errors reach the caller.
void showReport(std::shared_ptr<dao::Recordset> table, const QString& title,
                const std::vector<GridColumn>& columns, const forms::Ventana& caller);

// One row of a listing table: the values of campo0, campo1, ... in order.
using ListingRow = std::vector<rt::Variant>;
using WriteRow = std::function<void(const ListingRow&)>;

// Empties the listing table `table` and writes into it, in order, the rows `rows` hands to the writer it
// is given, all in one transaction: when a write or `rows` raises, the table keeps what it held and the
// error goes on. How many rows were written.
long rewriteListing(dao::Database& database, const QString& table,
                    const std::function<void(const WriteRow&)>& rows);
long rewriteListing(dao::Database& database, const QString& table, const std::vector<ListingRow>& rows);
// The same over a listing table open as `listing` (a table-type recordset: a table of a slot, or a clone of
// it), whose rows are deleted through it.
long rewriteListing(dao::Recordset& listing, const std::function<void(const WriteRow&)>& rows);

// rewriteListing with the fields `fields` of the records of `source` that `include` takes (every record
// when not given), from its first record in its current order; `source` is left after its last record.
long copyIntoListing(dao::Database& database, const QString& table, dao::Recordset& source,
                     const std::vector<schema::Campo>& fields,
                     const std::function<bool(dao::Recordset&)>& include = {});

} // namespace lookup
