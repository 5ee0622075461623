/*
 * Tests the listing grid from its callers' side: the fixture builds listing tables and a
 * general-data record in a temporary folder, and the tests open the grid through the COM object or
 * through showReport. The window is modal, so most checks sit in an InterceptModal callback that
 * receives it in the user's place, and a count afterwards proves that the callback ran. Scripted
 * messages and a recording printer stand in for the user's answers and the paper.
 */
#include "lookup/fun_ad.h"
#include "lookup/listing_table.h"

#include "platform/com/create_object.h"
#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"
#include "store/schema/table_schema.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the texts from the top row down, so comparing the list checks the order of the rows as
// well as their content.
QStringList column(const forms::DataGrid& grid, int col) {
    QStringList values;
    for (int r = 0; r < grid.RowCount(); ++r) values << grid.CellText(r, col);
    return values;
}

class ListingGridTest : public ::testing::Test {
protected:
    // The record has fixed positions: 50 blanks, the two digits of the lines per page, 2 blanks,
    // then 40 characters each for printer and font. The printer name thus starts at offset 54 and
    // the font at 94; leftJustified keeps the second from shifting.
    ListingGridTest() {
        // Lines per page, printer and font of the general-data record.
        registry.writeFile("DATOS/IMPM0999.DAT",
                           QByteArray(50, ' ') + "66" + QByteArray(2, ' ') +
                               QByteArray("Impresora de pruebas").leftJustified(40, ' ') +
                               QByteArray("Courier New").leftJustified(40, ' '));
        // The three rows tell the orders apart: as written the codes run 00002, 00003, 00001, by
        // code 00001 to 00003, and by name 00003, 00001, 00002. The repeated name shows that the
        // code breaks ties.
        testkit::buildTables(
            registry.dataFolder(), file, schema::DatabaseKind::Company,
            {{"ListadosNOM",
              {{"Mutua Levante", "00002"}, {"Asepeyo Sur", "00003"}, {"Mutua Levante", "00001"}}}});
        // A listing table without rows, for the tests of empty input.
        testkit::buildTables(registry.dataFolder(), file, schema::DatabaseKind::CompanyYear,
                             {{"ListadosTRA", {}}});
        caller.SetTag("caller");
    }

    // Makes a fresh object with all that GTabla needs except the description. It passes on the
    // name the caller window has at that moment, so a test that renames the window must do so
    // first.
    std::shared_ptr<lookup::FunAd> listing(const QString& table = "ListadosNOM") {
        auto funAd = com::CreateObject<lookup::FunAd>(lookup::kFunAdClassId);
        funAd->setFormulario(&caller);
        funAd->setDba(base);
        funAd->setTba(table);
        return funAd;
    }

    // Two columns, so the title is element 7 and the order flag element 8. Count and widths are
    // text and alignments are numbers, which takes both paths of reading a number.
    const std::vector<rt::Variant> entities{"2",
                                            "Nombre",
                                            0,
                                            "500",
                                            "Clave de la Entidad",
                                            1,
                                            "1500",
                                            "Listados de Entidades de Accidente de Trabajo",
                                            true};

    testkit::TempRegistry registry{{"Lookra"}};
    const QString file = "Nom00001.mdb";
    // Initialised from the two members above it, so the order of these declarations matters.
    const QString base = registry.dataFolder() + file;
    std::shared_ptr<printer::RecordingPrinter> device = std::make_shared<printer::RecordingPrinter>();
    printer::PrintersOverride printers{{device}};
    // This name is not the one GTabla exempts from widening, so by default column 0 fills the
    // grid.
    forms::Ventana caller{"MEntidades"};
    forms::ScriptedMessages messages;
};

TEST_F(ListingGridTest, ShowsTheTableAndFollowsTheOrderOptions) {
    int seen = 0;
    forms::InterceptModal intercept([&](forms::Ventana& window) {
        ++seen;
        auto& grid = window.get<forms::DataGrid>("DBGrid1");
        auto& byCode = window.get<forms::OptionButton>("Nombre");
        auto& byName = window.get<forms::OptionButton>("Codigo");
        // The heading has 45 characters and 5 blanks follow it, 50 in all. The cut leaves out the
        // date of the day, which would change the expected text daily.
        EXPECT_EQ(window.get<forms::Panel>("Titulo").Caption().left(50),
                  "Listados de Entidades de Accidente de Trabajo     ");
        EXPECT_EQ(byCode.Caption(), "Ordenado por ; Clave de la Entidad");
        EXPECT_EQ(byName.Caption(), "Ordenado por ; Nombre");
        // Nothing was clicked yet: activation chose this option and set the order.
        EXPECT_TRUE(byCode.Value());
        EXPECT_EQ(column(grid, 1), (QStringList{"00001", "00002", "00003"})) << "opens ordered by campo1";
        // Setting the value acts like the user's click and switches the table to the order by
        // name.
        byName.SetValue(true);
        EXPECT_EQ(column(grid, 0), (QStringList{"Asepeyo Sur", "Mutua Levante", "Mutua Levante"}));
        EXPECT_EQ(column(grid, 1), (QStringList{"00003", "00001", "00002"}));
        EXPECT_EQ(grid.ColumnCaption(1), "Clave de la Entidad");
        EXPECT_EQ(grid.ColumnAlignment(1), 1);
        EXPECT_EQ(grid.ColumnWidth(1), 1500);
        // The description asks for 500, but widening overrides it with whatever column 1 leaves
        // free.
        EXPECT_EQ(grid.ColumnWidth(0), grid.Width() - 1500) << "column 0 takes the rest of the grid";
        for (int k = 2; k < 20; ++k) {
            EXPECT_EQ(grid.ColumnWidth(k), 0);
            EXPECT_EQ(grid.ColumnCaption(k), "");
        }
        QTest::keyClick(&grid, Qt::Key_A);
        EXPECT_EQ(grid.CellText(0, 0), "Asepeyo Sur") << "typing edits nothing";
        QTest::keyClick(&grid, Qt::Key_Escape);
        EXPECT_FALSE(window.isLoaded()) << "Escape in the grid closes the window";
    });
    listing()->GTabla(entities);
    // Without this the test would pass even if no window had opened, since the checks above would
    // never have run.
    EXPECT_EQ(seen, 1);
}

// The grid shows the recordset of the hidden data control Data1: the listing table, on which the order
// options work and whose changes the grid follows.
TEST_F(ListingGridTest, TheGridShowsTheListingTableThroughItsDataControl) {
    forms::InterceptModal intercept([&](forms::Ventana& window) {
        auto& grid = window.get<forms::DataGrid>("DBGrid1");
        auto& data = window.get<forms::Data>("Data1");
        EXPECT_EQ(data.Caption(), "Data1");
        EXPECT_FALSE(data.Visible());
        // Compares addresses: the grid must read the data control's own rows, not a copy of them.
        EXPECT_EQ(grid.Source(), &data.rows());
        ASSERT_NE(data.Recordset(), nullptr);
        EXPECT_EQ(data.Recordset()->Name().toLower(), "listadosnom");
        // The window set this index on activation; the next check sees the option change it on the
        // same recordset.
        EXPECT_EQ(data.Recordset()->Index(), "ICampo1");

        window.get<forms::OptionButton>("Codigo").SetValue(true);
        EXPECT_EQ(data.Recordset()->Index(), "ICampo0_1");
        // Changes the order on the recordset itself, past the option buttons. The grid must follow
        // after a refresh, which shows that it keeps no order of its own.
        data.Recordset()->setIndex("ICampo1");
        data.Refresh();
        EXPECT_EQ(column(grid, 1), (QStringList{"00001", "00002", "00003"}));
    });
    listing()->GTabla(entities);
    EXPECT_EQ(intercept.count(), 1);
}

TEST_F(ListingGridTest, WithoutOrderOptionsTheTableKeepsItsOwnOrder) {
    const std::vector<rt::Variant> layout{"1", "Nombre", 0, "4000", "Mutuas", false};
    forms::InterceptModal intercept([&](forms::Ventana& window) {
        EXPECT_FALSE(window.control("Nombre").Visible());
        // Only column 0 is described, yet column 1 still holds its codes behind a width of 0, and
        // they show that the rows stand as written.
        EXPECT_EQ(column(window.get<forms::DataGrid>("DBGrid1"), 1),
                  (QStringList{"00002", "00003", "00001"}));
        EXPECT_NEAR(window.get<forms::DataGrid>("DBGrid1").ColumnWidth(0), 4000, 15)
            << "this calling window keeps the given widths (to the pixel)";
    });
    // Must precede listing(), which hands the window's name to the library.
    caller.setObjectName("MConTrabajador");
    listing()->GTabla(layout);
    EXPECT_EQ(intercept.count(), 1);
}

// The window has no caption of its own: its title bar shows the title panel's text. The order options hold
// the longest column titles the callers give (the company listing's name column) whole.
TEST_F(ListingGridTest, TheTitleBarShowsTheTitleAndEveryTextFits) {
    std::vector<rt::Variant> companies = entities;
    // Elements 1 and 4 are the captions of columns 0 and 1, which the order options repeat after
    // their own prefix; element 7 is the title.
    companies[1] = "Apellidos y Nombre o Razón Social";
    companies[4] = "NºEmp.";
    companies[7] = "Listados de Empresas";
    forms::InterceptModal intercept([&](forms::Ventana& window) {
        EXPECT_EQ(window.windowTitle(), window.get<forms::Panel>("Titulo").Caption());
        EXPECT_EQ(window.Caption(), "");
        EXPECT_EQ(forms::layoutFaults(window), QStringList());
        // Saves a picture of the window when the variable names a folder; the result of the test
        // does not depend on it.
        if (const QString folder = qEnvironmentVariable("TOVEL_SMOKE_SHOTS"); !folder.isEmpty())
            window.grab().save(folder + "/db_grid_lista_pen.png");
    });
    listing()->GTabla(companies);
    EXPECT_EQ(intercept.count(), 1);
}

TEST_F(ListingGridTest, FaultsReachTheCaller) {
    // The faults below must be raised before a window is shown, so any window at all fails the
    // test.
    forms::InterceptModal intercept([](forms::Ventana&) { ADD_FAILURE() << "no window expected"; });
    EXPECT_RAISES(listing("ListadosTRA")->GTabla(entities), 3021) << "empty table";
    EXPECT_RAISES(listing("NoHay")->GTabla(entities), 3011);
    std::vector<rt::Variant> wide = entities;
    // One more than the 20 columns GTabla accepts.
    wide[0] = "21";
    EXPECT_RAISES(listing()->GTabla(wide), 9);
    auto noCaller = listing();
    // listing() has already given a caller, and null takes it back.
    noCaller->setFormulario(nullptr);
    EXPECT_RAISES(noCaller->GTabla(entities), 91);
}

TEST_F(ListingGridTest, PrintsTheRowsInTheOrderShown) {
    forms::InterceptModal intercept([&](forms::Ventana& window) {
        EXPECT_EQ(window.get<forms::ListBox>("List1", 0).Text(), "Impresora de pruebas");
        EXPECT_EQ(window.get<forms::ListBox>("List1", 1).Text(), "Courier New");
        // Chosen before printing, so that the printed order can differ from the opening order by
        // code.
        window.get<forms::OptionButton>("Codigo").SetValue(true);
        // Queued ahead of the click, because the question about the sheet comes up while the click
        // is still being handled.
        messages.answer(forms::vbOK);
        window.get<forms::CommandButton>("Impresora").click();
    });
    listing()->GTabla(entities);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0], (forms::ScriptedMessages::Shown{
                                          "Introduzca nueva hoja", forms::vbExclamation + forms::vbOKCancel,
                                          "Impresión hojas sueltas"}));
    ASSERT_EQ(device->documents().size(), 1);
    const auto& page = device->documents()[0].pages.at(0);
    const QStringList texts = page.textList();
    // One title, two column headings, three rows of two cells and the page number: 1 + 2 + 6 + 1 =
    // 10.
    ASSERT_EQ(texts.size(), 10);
    // Skips text 0, the title, because it ends in the current date.
    EXPECT_EQ(texts.mid(1, 8), (QStringList{"Nombre", "Clave de la Entidad", "Asepeyo Sur", "00003",
                                            "Mutua Levante", "00001", "Mutua Levante", "00002"}));
    EXPECT_EQ(texts.last(), "Página 1");
    // Text 3 is the first cell of the first row, after the title and the two headings.
    EXPECT_EQ(page.texts[3].font.name, "Courier New");
}

TEST_F(ListingGridTest, ASubtitleReplacesTheDateAndIsPrintedUnderTheTitle) {
    const QString heading = "Listados de Entidades de Accidente de Trabajo";
    // Null and empty text must behave alike: no subtitle panel, and the date after the title. A
    // real subtitle takes the date's place.
    const struct {
        rt::Variant subtitle;
        QString title;
    } cases[] = {
        {rt::Null, heading + "     " + rt::dateText(rt::Today())},
        {"", heading + "     " + rt::dateText(rt::Today())},
        {"Ejercicio 2001", heading},
    };
    for (const auto& c : cases) {
        const bool shown = !c.subtitle.isNull() && !c.subtitle.toString().isEmpty();
        // The recording printer is shared by the cases; cleared here, it holds exactly one
        // document after each print.
        device->clear();
        messages.answer(forms::vbOK);
        forms::InterceptModal intercept([&](forms::Ventana& window) {
            EXPECT_EQ(window.get<forms::Panel>("Titulo").Caption(), c.title);
            EXPECT_EQ(window.control("SSPanel1").Visible(), shown);
            if (shown) {
                EXPECT_EQ(window.get<forms::Panel>("SSPanel1").Caption(), c.subtitle.toString());
            }
            window.get<forms::CommandButton>("Impresora").click();
        });
        auto funAd = listing();
        funAd->setTitulo2(c.subtitle);
        funAd->GTabla(entities);
        ASSERT_EQ(device->documents().size(), 1);
        const QStringList texts = device->documents()[0].pages.at(0).textList();
        ASSERT_GE(texts.size(), 3);
        // With a subtitle the page starts with title and subtitle; without one the first column
        // heading moves up to text 1.
        EXPECT_EQ(texts[0], c.title);
        EXPECT_EQ(texts[1], shown ? c.subtitle.toString() : "Nombre")
            << "the subtitle stands under the title";
    }
}

// A recording printer that offers its own fonts.
class PrinterWithFonts : public printer::RecordingPrinter {
public:
    PrinterWithFonts(const QString& name, QStringList fonts)
        : RecordingPrinter(name), fonts_(std::move(fonts)) {}
    QStringList fonts() const override { return fonts_; }

private:
    QStringList fonts_;
};

TEST_F(ListingGridTest, ChoosesTheConfiguredPrinterAndFontOrFallsBack) {
    // "Arial" is what a printer starts with: the default printer's current font.
    const auto other =
        std::make_shared<PrinterWithFonts>("Otra", QStringList{"Times New Roman", "Courier New"});
    const auto standard =
        std::make_shared<PrinterWithFonts>("Por defecto", QStringList{"Courier New", "Arial"});
    // Replaces the fixture's single printer during this test; index 1 makes "Por defecto" the
    // default one.
    const printer::PrintersOverride installed{{other, standard}, 1};
    // A printer name that is not installed falls back to the default printer. A font the chosen
    // printer lacks falls back to "Arial" where that is offered, as on "Por defecto"; "Otra" does
    // not offer it, so its first font, "Times New Roman", is taken.
    const struct {
        QByteArray printer, font;
        QString chosenPrinter, chosenFont;
    } cases[] = {
        {"Otra", "Courier New", "Otra", "Courier New"},
        {"Predeterminada", "Sin fuente", "Por defecto", "Arial"},
        {"No instalada", "Courier New", "Por defecto", "Courier New"},
        {"Otra", "Sin fuente", "Otra", "Times New Roman"},
    };
    for (const auto& c : cases) {
        // Rewriting the record between cases is enough, as GTabla reads the settings again at each
        // call.
        registry.writeFile("DATOS/IMPM0999.DAT", QByteArray(50, ' ') + "66" + QByteArray(2, ' ') +
                                                     c.printer.leftJustified(40, ' ') +
                                                     c.font.leftJustified(40, ' '));
        // Filled in the callback and compared after it, when the window is already gone.
        QString printerShown, fontShown;
        forms::InterceptModal intercept([&](forms::Ventana& window) {
            printerShown = window.get<forms::ListBox>("List1", 0).Text();
            fontShown = window.get<forms::ListBox>("List1", 1).Text();
        });
        listing()->GTabla(entities);
        EXPECT_EQ(printerShown, c.chosenPrinter) << c.printer.toStdString();
        EXPECT_EQ(fontShown, c.chosenFont) << c.printer.toStdString() << " / " << c.font.toStdString();
    }
}

} // namespace

// A report's work table: its own columns from column 0 (width, alignment, caption), the column after them
// filling what they leave of the grid, every further column hidden and untitled, the rows as written, no
// order options; columns wider than the grid leave the filler nothing.
TEST_F(ListingGridTest, AReportFillsTheGridWithTheColumnAfterItsOwn) {
    // showReport takes an open recordset and not a path, so the test opens the database itself and
    // keeps it open for both cases and the empty table.
    const auto db = dao::DBEngine::OpenDatabase(base);
    // The widths add up to 9200, which leaves 400 of the grid's 9600 for the filler column.
    const std::vector<lookup::GridColumn> eight{
        {"Nombre", 0, 3200}, {"Codigo", 1, 750},   {"C.I.F.", 0, 1100}, {"Teléfono", 0, 1200},
        {"Banco", 1, 700},   {"Sucursal", 1, 700}, {"D.C.", 1, 400},    {"Cuenta", 1, 1150}};
    struct Caso {
        std::vector<lookup::GridColumn> columns;
        int free; // what the columns leave of the grid
    };
    std::vector<lookup::GridColumn> wide = eight;
    // Raises the sum from 9200 to 15000, more than the grid holds, so the filler's share must be 0
    // and not negative.
    wide[0].width = 9000;
    for (const Caso& caso : {Caso{eight, 9600 - 9200}, Caso{wide, 0}}) {
        int seen = 0;
        forms::InterceptModal intercept([&](forms::Ventana& window) {
            ++seen;
            auto& grid = window.get<forms::DataGrid>("DBGrid1");
            EXPECT_EQ(window.get<forms::Panel>("Titulo").Caption(), "Listado de Clientes     31/03/2001");
            EXPECT_FALSE(window.control("Nombre").Visible());
            EXPECT_FALSE(window.control("Codigo").Visible());
            EXPECT_EQ(grid.Width(), 9600);
            ASSERT_EQ(grid.ColumnCount(), 20);
            int shown = 0;
            for (int k = 0; k < 8; ++k) {
                EXPECT_EQ(grid.ColumnCaption(k), caso.columns[k].title);
                EXPECT_EQ(grid.ColumnAlignment(k), caso.columns[k].alignment);
                EXPECT_NEAR(grid.ColumnWidth(k), caso.columns[k].width, 15);
                shown += grid.ColumnWidth(k);
            }
            EXPECT_EQ(grid.ColumnCaption(8), "");
            // Measured against the widths the grid really took, so the tolerance is tight. The
            // next check starts from the requested widths, where the rounding of eight columns
            // adds up, and allows more.
            EXPECT_NEAR(grid.ColumnWidth(8), std::max(0, grid.Width() - shown), 15);
            EXPECT_NEAR(grid.ColumnWidth(8), caso.free, 60) << "to the pixel of each column";
            for (int k = 9; k < 20; ++k) {
                EXPECT_EQ(grid.ColumnWidth(k), 0);
                EXPECT_EQ(grid.ColumnCaption(k), "");
            }
            // A report has no order options, so activation must not sort the table by code.
            EXPECT_EQ(column(grid, 1), (QStringList{"00002", "00003", "00001"})) << "as written";
        });
        auto table = db->OpenRecordset("ListadosNOM", dao::dbOpenTable);
        lookup::showReport(table, "Listado de Clientes     31/03/2001", caso.columns, caller);
        EXPECT_EQ(seen, 1);
    }
    forms::InterceptModal empty(
        [&](forms::Ventana& window) { EXPECT_EQ(window.get<forms::DataGrid>("DBGrid1").RowCount(), 0); });
    // GTabla raises 3021 for this same table, whereas a report opens its window without rows.
    lookup::showReport(db->OpenRecordset("ListadosTRA", dao::dbOpenTable), "Vacio", eight, caller);
    EXPECT_EQ(empty.count(), 1) << "an empty table shows an empty grid";
}
