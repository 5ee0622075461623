#pragma once

#include "lookup/core/lookup_line.h"
#include "store/session/sesion.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace lookup {

// What differs between the payroll lookup library and the tax-forms one.
struct LookupFlavour {
    LineFlavour line;
    int windowWidth; // twips of the list window's inner area
};

inline constexpr LookupFlavour kPayrollLookup{LineFlavour::Payroll, 8028};
inline constexpr LookupFlavour kTaxFormsLookup{LineFlavour::TaxForms, 7116};

// The lookup state of one loaded library: set by every call and held until the next one. The session holds
// the caller's database (MiBD) and tables (MiT); the listed rows stand in its slot ListaConsulta.
struct LookupState {
    store::Sesion sesion;
    std::vector<rt::Variant> codes;
    QString sql;
    std::vector<rt::Variant> parameters;
    QString base;
    QString title;
    std::int16_t order = 0;
    QString chosen;
    std::vector<rt::Variant> lines;
    std::shared_ptr<dao::Database> database; // opened for the last query
};

// A query lookup: lists one line per row of `sql` run over the database file `base`, with `parameters`
// bound to its "?" marks, and returns the line the user picks. Errors are shown in the standard error box
// and give the empty text; so does a query without rows, without opening the window, after telling the user
// that there is nothing to show.
QString lookupQuery(LookupState& state, const LookupFlavour& flavour, const std::vector<rt::Variant>& codes,
                    const QString& sql, const std::vector<rt::Variant>& parameters,
                    std::shared_ptr<dao::Database>& callerDatabase, const session::RecordsetArray& tables,
                    const QString& base, const QString& title, std::int16_t order);

// A lookup over ready-made lines; the window opens even when there is none.
QString lookupLines(LookupState& state, const LookupFlavour& flavour, const std::vector<rt::Variant>& lines,
                    const QString& title, std::int16_t order);

// The accounting-product lookup: lists the rows of the recordset in the slot ListaConsulta of `tables`, in
// the fixed three-column layout. The recordset is left after its last row.
QString lookupAccounting(LookupState& state, const LookupFlavour& flavour,
                         const std::vector<rt::Variant>& codes, const QString& sql,
                         std::shared_ptr<dao::Database>& callerDatabase,
                         const session::RecordsetArray& tables, const QString& title, std::int16_t order);

} // namespace lookup
