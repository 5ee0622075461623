/*
 * Builds a table of companies by period from the returns recorded for one tax model.
 * GeneraListadoPendientes empties the work table, walks the returns and folds neighbouring rows of
 * one company into a single work row, with cellOf placing each mark. periodicityOf picks the case
 * that marksOf, cellOf and columnsOf all follow, so a new kind of period must be handled in each
 * of them.
 */
#include "lookup/core/pending_returns.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace lookup {
namespace {

// The texts put in a cell for a return by its printed state; both stay empty for
// Periodicity::Other.
struct Marks {
    QString notPrinted;
    QString printed;
};

enum class Periodicity { Monthly, QuarterlyMonthly, Quarterly, QuarterlyAnnual, Annual, Other };

// The match is exact, case included. Any other text, the empty one too, becomes Other, which marks
// no cell and sets no columns.
Periodicity periodicityOf(const QString& tipo) {
    if (tipo == "Mensual") return Periodicity::Monthly;
    if (tipo == "TrimestralMensual") return Periodicity::QuarterlyMonthly;
    if (tipo == "Trimestral") return Periodicity::Quarterly;
    if (tipo == "TrimestralAnual") return Periodicity::QuarterlyAnnual;
    if (tipo == "Anual" || tipo == "AnualMultiPagina") return Periodicity::Annual;
    return Periodicity::Other;
}

Marks marksOf(Periodicity periodicity) {
    switch (periodicity) {
    case Periodicity::Monthly:
    case Periodicity::QuarterlyMonthly:
        return {"EXI", "IMP"};
    case Periodicity::Other:
        return {};
    default:
        return {"EXISTE", "IMPRESO"};
    }
}

namespace pendientes = campos::PendientesMensual;
// Every return table (M110, M111, N110, N111) starts with the same fields: printed, company, year, period.
namespace declaracion = campos::M110;

// The period cells of a work-table row.
constexpr int kFirstCell = pendientes::campo2;
// cellOf works with plain numbers, so it counts on campo2 standing at position 2: period 1 gives 1
// + 1 = 2.
constexpr int kLastCell = pendientes::campo13;

// The default field of -1 lies below kFirstCell, so a return without a cell is skipped when the
// marks are written.
struct Cell {
    int field = -1; // none
    QString mark;
};

// The cell and mark of one return with period text `period`.
Cell cellOf(Periodicity periodicity, const QString& period, bool printed, const Marks& marks) {
    const int p = static_cast<int>(rt::Val(period));
    const QString mark = printed ? marks.printed : marks.notPrinted;
    switch (periodicity) {
    case Periodicity::Monthly:
    case Periodicity::Quarterly:
        return {p + 1, mark};
    case Periodicity::QuarterlyMonthly:
        // A quarter goes in the cell of its last month: "2T" gives 3 * 2 + 1 = 7, the same cell as
        // month 6, with the mark "I2T" or "E2T". If both exist, the one read later replaces the
        // other.
        if (rt::Right(period, 1) == "T")
            return {3 * p + 1, QString(printed ? "I" : "E") + rt::Left(period, 1) + "T"};
        return {p + 1, mark};
    case Periodicity::QuarterlyAnnual:
        // Quarters 1 to 4 take cells 2 to 5; period 0 is the annual return and takes cell 6, under
        // the caption ANUAL.
        return {p != 0 ? p + 1 : 6, mark};
    case Periodicity::Annual:
        return {6, mark};
    case Periodicity::Other:
        return {};
    }
    return {};
}

QString text(const rt::Variant& value) {
    return value.isNull() ? QString() : value.toString();
}

std::optional<std::vector<ListingColumn>> columnsOf(Periodicity periodicity, int gridWidth) {
    static const char* const months[] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                         "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};
    static const char* const quarters[] = {"1º TRIMEST.", "2º TRIMEST.", "3º TRIMEST.", "4º TRIMEST.",
                                           "ANUAL"};
    if (periodicity == Periodicity::Other) return std::nullopt;
    std::vector<ListingColumn> columns{{"NOMBRE O RAZON SOCIAL", 3600, 0}, {"CODIGO", 750, 0}};
    const bool monthly = periodicity == Periodicity::Monthly || periodicity == Periodicity::QuarterlyMonthly;
    // With a grid of 12750 twips, 8400 remain: 700 for each month or 1680 for each quarter column.
    // Integer division leaves any remainder unused.
    const int shared = gridWidth - (3600 + 750);
    // Twelve columns are added in both cases, the spare ones with no caption and zero width, so
    // the columns keep matching the work table's fields.
    for (int i = 0; i < 12; ++i) {
        if (monthly)
            columns.push_back({QString::fromUtf8(months[i]), shared / 12, 0});
        else if (i < 5)
            columns.push_back({QString::fromUtf8(quarters[i]), shared / 5, 0});
        else
            columns.push_back({QString(), 0, 0});
    }
    return columns;
}

// A deleted row stays current until the next move, so MoveNext after each Delete is what brings up
// the following row.
void emptyTable(dao::Recordset& table) {
    if (table.RecordCount() == 0) return;
    for (table.MoveFirst(); !table.Eof(); table.MoveNext()) table.Delete();
}

} // namespace

std::optional<PendingReturnsListing> GeneraListadoPendientes(const PendingReturnsRequest& request,
                                                             const session::RecordsetArray& tables,
                                                             int gridWidth) {
    // Raises error 9 for a slot outside the array and 91 for one without a recordset. The
    // reference is borrowed; `tables` keeps ownership.
    const auto slot = [&](int index) -> dao::Recordset& {
        if (index < 0 || index >= int(tables.size())) rt::raise(9);
        if (!tables[index]) rt::raise(91);
        return *tables[index];
    };
    dao::Recordset& returns = slot(request.modelo);
    dao::Recordset& companies = slot(request.companies);
    // The clone has its own position and index, so filling and reordering it does not move the
    // recordset held in `tables`.
    const std::shared_ptr<dao::Recordset> work = slot(ranuras::PendientesMensual).Clone();
    work->setIndex("Icampo1");

    const Periodicity periodicity = periodicityOf(request.tipoPeriodo);
    const Marks marks = marksOf(periodicity);
    // This test stands before emptyTable, so without returns the work table keeps its earlier
    // rows.
    if (returns.RecordCount() == 0) return std::nullopt;

    emptyTable(*work);
    for (returns.MoveFirst(); !returns.Eof(); returns.MoveNext()) {
        const QString company = text(returns.value(declaracion::campo1));
        bool sameCompany = false;
        // Only the last work row is compared, so the returns must come in company order for each
        // company to get a single row.
        if (work->RecordCount() > 0) {
            work->MoveLast();
            sameCompany = text(work->value(pendientes::campo1)) == company;
        }
        if (sameCompany) {
            // Editing the existing row keeps the marks already set for the company's other
            // periods.
            work->Edit();
        } else {
            work->AddNew();
            work->setValue(pendientes::campo1, company);
            companies.Seek("=", company);
            // A company no longer in the table still shows its returns, by its code.
            work->setValue(pendientes::campo0, companies.NoMatch() ? rt::Variant(QString())
                                                                   : companies.value(campos::Empresas::campo5));
        }
        const Cell cell = cellOf(periodicity, text(returns.value(declaracion::campo3)),
                                 !returns.value(declaracion::campo0).isNull(), marks);
        // A period outside the year ("0", blank or negative for a monthly model) would land on the
        // company's code or name; such a return marks no cell.
        if (cell.field >= kFirstCell && cell.field <= kLastCell) work->setValue(cell.field, cell.mark);
        work->Update();
    }

    PendingReturnsListing listing;
    listing.title = "Relación de empresas,  Modelo " + rt::Mid(request.callingWindow, 2, 3) + rt::Space(5) +
                    rt::dateText(request.titleDate.value_or(rt::Now()));
    // The order changes only after the loop, because MoveLast above relies on the first index to
    // find the latest company.
    work->setIndex("Icampo0_1");
    listing.table = work;
    listing.columns = columnsOf(periodicity, gridWidth);
    dao::DBEngine::Idle();
    return listing;
}

} // namespace lookup
