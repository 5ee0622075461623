/*
 * Fills listing tables and shows them in the listing grid. The two show functions create the grid
 * object through COM and give it the calling window, then the table, either as a database path and
 * table name or as an open recordset. The rewriting overloads all end in one private helper, which
 * empties the table and appends the rows in a single transaction; they differ in how the table is
 * emptied and where the rows come from.
 */
#include "lookup/listing_table.h"

#include "lookup/fun_ad.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"

namespace lookup {

std::vector<rt::Variant> gridDescription(const std::vector<GridColumn>& columns, const QString& title,
                                         bool orderOptions) {
    // The result is one flat list: two columns give 1 + 2 * 3 + 2 = 9 elements, with the title at
    // index 7 and the order flag at 8. GTabla computes the same indexes, so both sides must change
    // together.
    std::vector<rt::Variant> description{QString::number(columns.size())};
    for (const GridColumn& c : columns) {
        description.emplace_back(c.title);
        description.emplace_back(c.alignment);
        description.emplace_back(c.width);
    }
    description.emplace_back(title);
    description.emplace_back(orderOptions);
    return description;
}

void showListing(const QString& database, const QString& table, const std::vector<rt::Variant>& description,
                 const forms::Ventana& caller) {
    auto grid = com::CreateObject<FunAd>(QString::fromLatin1(kFunAdClassId));
    grid->setFormulario(&caller);
    // GTabla takes no table argument: it opens what these two setters left in the object, so they
    // have to come first.
    grid->setDba(database);
    grid->setTba(table);
    grid->GTabla(description);
}

void showReport(std::shared_ptr<dao::Recordset> table, const QString& title,
                const std::vector<GridColumn>& columns, const forms::Ventana& caller) {
    auto grid = com::CreateObject<FunAd>(QString::fromLatin1(kFunAdClassId));
    grid->setFormulario(&caller);
    grid->GInforme(std::move(table), title, columns);
}

namespace {

// Empties the listing table with `empty`, then writes the rows through `listing`, in one transaction.
long rewrite(dao::Recordset& listing, const std::function<void()>& empty,
             const std::function<void(const WriteRow&)>& rows) {
    dao::DBEngine::Idle();
    long written = 0;
    dao::inTransaction([&] {
        empty();
        rows([&](const ListingRow& row) {
            listing.AddNew();
            // Values go in by position, row[i] into field i; a row shorter than the table leaves
            // the remaining fields as AddNew set them.
            for (std::size_t i = 0; i < row.size(); ++i) listing.setValue(int(i), row[i]);
            listing.Update();
            ++written;
            dao::DBEngine::Idle();
        });
    });
    return written;
}

} // namespace

long rewriteListing(dao::Database& database, const QString& table,
                    const std::function<void(const WriteRow&)>& rows) {
    const auto listing = database.OpenRecordset(table, dao::dbOpenTable);
    return rewrite(
        *listing, [&] { database.Execute(QStringLiteral("DELETE * FROM ") + table); }, rows);
}

long rewriteListing(dao::Recordset& listing, const std::function<void(const WriteRow&)>& rows) {
    return rewrite(
        listing,
        [&] {
            // Each time from the first row: a cursor's read-ahead does not outlive the write of a delete.
            for (long rows = listing.RecordCount(); rows > 0; --rows) {
                listing.MoveFirst();
                listing.Delete();
            }
        },
        rows);
}

long rewriteListing(dao::Database& database, const QString& table, const std::vector<ListingRow>& rows) {
    return rewriteListing(database, table, [&rows](const WriteRow& write) {
        for (const ListingRow& row : rows) write(row);
    });
}

long copyIntoListing(dao::Database& database, const QString& table, dao::Recordset& source,
                     const std::vector<schema::Campo>& fields,
                     const std::function<bool(dao::Recordset&)>& include) {
    return rewriteListing(database, table, [&](const WriteRow& write) {
        // MoveFirst raises on a recordset without records. The listing was already emptied when
        // this runs, so an empty source leaves an empty listing and a count of 0.
        if (source.RecordCount() == 0) return;
        // One buffer serves all the records; its elements are all overwritten before each write,
        // so no value carries over.
        ListingRow row(fields.size());
        for (source.MoveFirst(); !source.Eof(); source.MoveNext()) {
            if (include && !include(source)) continue;
            for (std::size_t i = 0; i < fields.size(); ++i) row[i] = source.value(fields[i]);
            write(row);
        }
    });
}

} // namespace lookup
