#pragma once

#include "lookup/core/listing_print.h"
#include "session/module_library.h"
#include "store/schema/ranuras.h"

#include "platform/runtime/variant.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace lookup {

// A request for the list of returns of one tax-return model by company and period.
struct PendingReturnsRequest {
    std::int16_t modelo = 0; // slot of the return table in the recordset array
    QString tipoPeriodo;     // "Mensual", "TrimestralMensual", "Trimestral", "TrimestralAnual", "Anual", ...
    QString callingWindow;   // characters 2 to 4 of its name are the model number
    // The slot of the companies table, on its code index: 400 in the payroll libraries, 3 in the tax forms.
    int companies = ranuras::Empresas;
    // The date the title carries: the working date of the tax forms, today's in the payroll libraries.
    std::optional<rt::Date> titleDate;

    bool present() const { return !tipoPeriodo.isEmpty() || modelo != 0; }
};

struct PendingReturnsListing {
    std::shared_ptr<dao::Recordset> table; // the work table, ordered by company name and code
    QString title;
    // Captions, widths and alignments of the fourteen columns; none for a periodicity the list does not
    // know, whose columns keep what the grid had.
    std::optional<std::vector<ListingColumn>> columns;
};

// Refills the work table PendientesMensual of `tables` with one row per company of the return table in the
// slot `modelo`, named from the companies table Empresas (a company it lacks gives the row its code and an
// empty name), and one mark per recorded return in the cell of
// its period ("EXI"/"IMP" or "EXISTE"/"IMPRESO", "E2T"/"I2T" for a quarter of a monthly model). Nothing is
// built, and nothing returned, when the return table holds no row. Month and quarter columns share what
// the name and code columns leave of `gridWidth` (twips).
std::optional<PendingReturnsListing> GeneraListadoPendientes(const PendingReturnsRequest& request,
                                                             const session::RecordsetArray& tables,
                                                             int gridWidth);

} // namespace lookup
