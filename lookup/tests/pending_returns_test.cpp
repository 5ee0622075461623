/*
 * Checks the list of pending returns: GeneraListadoPendientes turns the rows of M110 into one
 * PendientesMensual row per company, with a mark in the cell of each period. The fixture makes the
 * tables; build() fills M110, runs the generator and reads the work table back, leaving the
 * generator's result in listing. A test therefore calls build() before it looks at listing. The
 * last test goes through the FunAd object instead and inspects the grid of the window it opens.
 */
#include "lookup/core/pending_returns.h"
#include "lookup/fun_ad.h"

#include "platform/com/create_object.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <gtest/gtest.h>

namespace {

const QString kFile = "Modelos.mdb";

// A null in printed gives the mark EXISTE and X gives IMPRESO, shortened to EXI and IMP in the
// lists with monthly cells.
struct Return {
    rt::Variant printed;
    QString company;
    QString period;
};

class PendingReturnsTest : public ::testing::Test {
protected:
    PendingReturnsTest() {
        testkit::buildTables(
            registry.dataFolder(), kFile, schema::DatabaseKind::General,
            {{"Empresas",
              {{"00001", "", "", "", "", "Zapatería Bernal"}, {"00002", "", "", "", "", "Almacenes Ruiz"}}}});
        // This call names the same file as the one above, so db also reaches the Empresas rows
        // made there.
        db = testkit::buildTables(registry.dataFolder(), kFile, schema::DatabaseKind::TaxForms,
                                  {{"M110", {}}, {"PendientesMensual", {}}});
        tables[ranuras::PendientesMensual] = db->OpenRecordset("PendientesMensual", dao::dbOpenTable);
        tables[ranuras::Empresas] = db->OpenRecordset("Empresas", dao::dbOpenTable);
        tables[ranuras::Empresas]->setIndex("Icampo0");
        request.modelo = ranuras::M110;
        request.callingWindow = "M110Pa01";
    }

    // The rows of the work table by company code: code, name, then the twelve cells.
    std::vector<QStringList> build(const QString& tipo, const std::vector<Return>& returns) {
        // The values follow the order of the M110 fields: the company lands in campo1 and the
        // period in campo3, the pair that the index below is named for.
        testkit::Rows m110;
        for (const Return& r : returns) m110.push_back({r.printed, r.company, "", r.period});
        db->Execute("DELETE * FROM M110");
        testkit::addRows(*db, "M110", m110);
        tables[ranuras::M110] = db->OpenRecordset("M110", dao::dbOpenTable);
        tables[ranuras::M110]->setIndex("Icampo1_3");
        request.tipoPeriodo = tipo;
        // With M110 empty this holds no value, and rows() still reads the previous list.
        listing = lookup::GeneraListadoPendientes(request, tables, 9600);
        return rows();
    }

    std::vector<QStringList> rows() {
        std::vector<QStringList> out;
        auto work = db->OpenRecordset("PendientesMensual", dao::dbOpenTable);
        work->setIndex("Icampo1");
        // MoveFirst raises on a recordset without rows, so an empty table returns before it.
        if (work->RecordCount() == 0) return out;
        for (work->MoveFirst(); !work->Eof(); work->MoveNext()) {
            QStringList row{work->value(campos::PendientesMensual::campo1).toString(),
                            work->value(campos::PendientesMensual::campo0).toString()};
            // Code and name fill places 0 and 1, so place f of the list is field f of the table,
            // from 2 to 13.
            for (int f = 2; f < 14; ++f)
                row << (work->value(f).isNull() ? QString() : work->value(f).toString());
            out.push_back(row);
        }
        return out;
    }

    static QStringList row(const QString& code, const QString& name, std::map<int, QString> cells) {
        QStringList r{code, name};
        // A cell not given is added by operator[] as an empty string, which is why the map comes
        // by value.
        for (int f = 2; f < 14; ++f) r << cells[f];
        return r;
    }

    // Declared first and so destroyed last: the database and the recordsets are released before
    // the registry whose data folder they use.
    testkit::TempRegistry registry{{"Lookra"}};
    std::shared_ptr<dao::Database> db;
    lookup::PendingReturnsRequest request;
    session::RecordsetArray tables = session::RecordsetArray(session::kRecordsetSlots);
    std::optional<lookup::PendingReturnsListing> listing;
};

TEST_F(PendingReturnsTest, MarksLandInTheCellOfTheirPeriod) {
    struct Case {
        const char* tipo;
        std::vector<Return> returns;
        std::vector<QStringList> expected;
    };
    // Period p goes to field p + 1: month 5 to 6, quarter 3 to 4. In the mixed list 2T goes to the
    // last month of its quarter, 2 * 3 + 1 = 7, and the yearly 0 and 0A go to 6. In a monthly list
    // 0 and -1 would work out as fields 1 and 0, the code and the name; the company keeps its row
    // and gets no mark.
    const Case cases[] = {
        {"Trimestral",
         {{"X", "00001", "1"}, {rt::Null, "00001", "3"}},
         {row("00001", "Zapatería Bernal", {{2, "IMPRESO"}, {4, "EXISTE"}})}},
        {"Mensual", {{"X", "00002", "5"}}, {row("00002", "Almacenes Ruiz", {{6, "IMP"}})}},
        {"TrimestralMensual",
         {{rt::Null, "00001", "2T"}, {"X", "00001", "4"}, {rt::Null, "00002", "12"}},
         {row("00001", "Zapatería Bernal", {{7, "E2T"}, {5, "IMP"}}),
          row("00002", "Almacenes Ruiz", {{13, "EXI"}})}},
        {"TrimestralAnual", {{rt::Null, "00002", "0"}}, {row("00002", "Almacenes Ruiz", {{6, "EXISTE"}})}},
        {"AnualMultiPagina", {{"X", "00001", "0A"}}, {row("00001", "Zapatería Bernal", {{6, "IMPRESO"}})}},
        {"Semanal", {{"X", "00001", "1"}}, {row("00001", "Zapatería Bernal", {})}},
        {"Mensual",
         {{"X", "00001", "0"}, {rt::Null, "00001", "3"}, {"X", "00001", "-1"}, {rt::Null, "00002", "0T"}},
         {row("00001", "Zapatería Bernal", {{4, "EXI"}}), row("00002", "Almacenes Ruiz", {})}},
        {"TrimestralMensual", {{"X", "00002", "0T"}}, {row("00002", "Almacenes Ruiz", {})}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(build(c.tipo, c.returns), c.expected) << c.tipo;
        ASSERT_TRUE(listing) << c.tipo;
        // The recordset handed over is ordered by name, then code; rows() opens its own by code,
        // so the comparison above does not depend on this index.
        EXPECT_EQ(listing->table->Index(), "Icampo0_1");
        EXPECT_TRUE(listing->title.startsWith("Relación de empresas,  Modelo 110     ")) << c.tipo;
    }
}

TEST_F(PendingReturnsTest, ColumnsByPeriodicity) {
    build("Mensual", {{"X", "00001", "1"}});
    ASSERT_TRUE(listing->columns);
    // This refers into listing, which the next build() replaces, so the monthly checks come before
    // it.
    const auto& monthly = *listing->columns;
    EXPECT_EQ(monthly[1].caption, "CODIGO");
    EXPECT_EQ(monthly[1].widthTwips, 750);
    EXPECT_EQ(monthly[6].caption, "MAY");
    EXPECT_EQ(monthly[13].caption, "DIC");
    EXPECT_EQ(monthly[13].widthTwips, 437);

    build("Anual", {{"X", "00001", "0"}});
    const auto& yearly = *listing->columns;
    EXPECT_EQ(yearly[2].caption, "1º TRIMEST.");
    EXPECT_EQ(yearly[6].caption, "ANUAL");
    EXPECT_EQ(yearly[6].widthTwips, 1050);
    EXPECT_EQ(yearly[7].caption, "");
    EXPECT_EQ(yearly[7].widthTwips, 0);

    build("Semanal", {{"X", "00001", "0"}});
    EXPECT_FALSE(listing->columns) << "the grid keeps its columns";
}

TEST_F(PendingReturnsTest, AnEmptyReturnTableTouchesNothingAndARebuildShowsOnlyTheNewModel) {
    build("Trimestral", {{"X", "00001", "1"}, {"X", "00002", "2"}});
    // With no returns the work table is left uncleared and both earlier companies remain; the
    // rebuild after it does clear the table, and 00001 goes.
    EXPECT_FALSE(build("Trimestral", {}).empty()) << "the last list stays";
    EXPECT_FALSE(listing);
    EXPECT_EQ(build("Mensual", {{rt::Null, "00002", "3"}}),
              std::vector<QStringList>{row("00002", "Almacenes Ruiz", {{4, "EXI"}})});
}

TEST_F(PendingReturnsTest, ACompanyNoLongerInTheTableShowsItsCodeWithAnEmptyName) {
    EXPECT_EQ(build("Mensual", {{"X", "00001", "1"}, {"X", "00009", "2"}, {rt::Null, "00009", "3"}}),
              (std::vector<QStringList>{row("00001", "Zapatería Bernal", {{2, "IMP"}}),
                                        row("00009", "", {{3, "IMP"}, {4, "EXI"}})}));
}

// The tax-forms library hands its companies table in slot 3 and titles the list with its working date.
TEST_F(PendingReturnsTest, TheCompaniesSlotAndTheTitlesDateComeWithTheRequest) {
    // The usual slot is left null, so the names can only come through the slot given in
    // request.companies.
    tables[ranuras::EmpresasModelos] = std::exchange(tables[ranuras::Empresas], nullptr);
    request.companies = ranuras::EmpresasModelos;
    request.titleDate = rt::DateSerial(2001, 3, 5);
    EXPECT_EQ(build("Anual", {{rt::Null, "00002", ""}}),
              std::vector<QStringList>{row("00002", "Almacenes Ruiz", {{6, "EXISTE"}})});
    EXPECT_EQ(listing->title, "Relación de empresas,  Modelo 110     05/03/2001");
}

TEST_F(PendingReturnsTest, TheLibraryEntryShowsTheListInTheListingWindow) {
    build("Trimestral", {{"X", "00002", "1"}, {rt::Null, "00001", "2"}});
    forms::Ventana caller("M110Pa01");
    forms::ScriptedMessages messages;
    QStringList names;
    // These checks run during the call that shows the window, while its controls exist; names is
    // filled here and compared afterwards.
    forms::InterceptModal intercept([&](forms::Ventana& window) {
        EXPECT_TRUE(
            window.get<forms::Panel>("Titulo").Caption().startsWith("Relación de empresas,  Modelo 110"));
        auto& grid = window.get<forms::DataGrid>("DBGrid1");
        for (int r = 0; r < grid.RowCount(); ++r) names << grid.CellText(r, 0);
        EXPECT_EQ(grid.ColumnCaption(0), "NOMBRE O RAZON SOCIAL");
        EXPECT_EQ(grid.ColumnCaption(3), "2º TRIMEST.");
        // Grid columns follow the table's fields, so column 2 is the first quarter. Row 0 is
        // Almacenes Ruiz, printed for quarter 1, and row 1 is Zapatería Bernal, unprinted for
        // quarter 2 and so marked in column 3.
        EXPECT_EQ(grid.CellText(0, 2), "IMPRESO");
        EXPECT_EQ(grid.CellText(1, 3), "EXISTE");
        int others = 0;
        for (int c = 1; c < 14; ++c) others += grid.ColumnWidth(c);
        EXPECT_EQ(grid.ColumnWidth(0), grid.Width() - others);
    });
    auto funAd = com::CreateObject<lookup::FunAd>(lookup::kFunAdClassId);
    std::shared_ptr<dao::Database> none;
    funAd->Carga_ListaPendientes("DbGridListaPen", db, none, tables, "Trimestral", ranuras::M110, &caller);
    EXPECT_EQ(intercept.count(), 1);
    EXPECT_EQ(names, (QStringList{"Almacenes Ruiz", "Zapatería Bernal"})) << "by name, then code";
    EXPECT_TRUE(messages.messages().isEmpty());

    funAd->Carga_ListaPendientes("OtraVentana", db, none, tables, "Trimestral", ranuras::M110, &caller);
    EXPECT_EQ(intercept.count(), 1) << "another window name opens nothing";
}

} // namespace
