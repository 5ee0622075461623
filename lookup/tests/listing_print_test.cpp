/*
 * Runs lookup::printListing against a recording device and checks the recorded pages: where pages
 * break, on which line and at which millimetre a text lands, the paper set up, and when a new
 * sheet is asked for. Rows come from a source held in memory; the fixture's print() prints one
 * listing and hands back its recorded document, which the helpers read by line number. The device
 * is shared within a test and print() expects exactly one document on it, so a test that prints
 * again clears the device first. Expected text widths are measured with a second printer on the
 * same device.
 */
#include "lookup/core/listing_print.h"

#include "platform/printer/recording_printer.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A listing of rows held in memory.
class MemoryRows : public lookup::ListingRows {
public:
    explicit MemoryRows(std::vector<QStringList> rows) : rows_(std::move(rows)) {}
    bool isEmpty() override { return rows_.empty(); }
    void moveFirst() override { at_ = 0; }
    bool atEnd() override { return at_ >= rows_.size(); }
    void moveNext() override { ++at_; }
    // The cursor must be on a row, since at() throws past the end. A field the row lacks gives an
    // empty text, so rows may be shorter than the layout.
    QString text(int field) override { return rows_.at(at_).value(field); }

private:
    std::vector<QStringList> rows_;
    std::size_t at_ = 0;
};

std::vector<QStringList> numberedRows(int count) {
    std::vector<QStringList> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({QStringLiteral("Nombre %1").arg(i), QString::number(i)});
    return rows;
}

constexpr double kLine = 4.233333334;

class ListingPrintTest : public ::testing::Test {
protected:
    // Overwrites settings.linesPerPage on every call, so a test passes the line count as an
    // argument; the other settings keep what the test gave them.
    const printer::RecordedDocument& print(const lookup::ListingLayout& layout, std::vector<QStringList> rows,
                                           const QString& lines = "66") {
        MemoryRows source(std::move(rows));
        settings.linesPerPage = lines;
        {
            // The block destroys the printer before the recorded documents are counted.
            printer::Printer target;
            lookup::printListing(target, layout, source, settings);
        }
        EXPECT_EQ(device->documents().size(), 1);
        return device->documents().back();
    }

    // The texts of a page printed at a line, left to right.
    static QStringList atLine(const printer::RecordedPage& page, int line) {
        QStringList texts;
        for (const auto& t : page.texts)
            if (std::abs(t.yMm() - line * kLine) < 0.01) texts << t.text;
        return texts;
    }

    static int rowsOn(const printer::RecordedPage& page) {
        int count = 0;
        // The trailing space keeps the caption "Nombre" out of the count.
        for (const auto& t : page.texts) count += t.text.startsWith("Nombre ");
        return count;
    }

    // Declared before settings, which copies this pointer while it is being initialised.
    std::shared_ptr<printer::RecordingPrinter> device = std::make_shared<printer::RecordingPrinter>();
    int prompts = 0;
    // The callback counts each request for a sheet and returns true to go on; false cancels the
    // listing.
    lookup::ListingPrintSettings settings{device, "Arial", "66", false, [this] {
                                              ++prompts;
                                              return true;
                                          }};
    // Columns give caption, width in twips and alignment, 0 for left and 1 for right. The third
    // has an empty caption and must not reach the page, even when a row holds text for it.
    lookup::ListingLayout layout{"Listados de Entidades",
                                 std::nullopt,
                                 {{"Nombre", 4700, 0}, {"Clave", 1500, 1}, {QString(), 800, 0}}};
};

TEST_F(ListingPrintTest, HundredAndFiftyRowsBreakAtTheConfiguredLines) {
    struct Case {
        QString lines;
        std::optional<QString> subtitle;
        std::vector<int> rowsPerPage;
        int footerLine;
        int firstRowLine;
    };
    const Case cases[] = {
        {"66", std::nullopt, {57, 57, 36}, 62, 4},
        {"72", std::nullopt, {63, 63, 24}, 68, 4},
        {"66", QString("Subtítulo"), {56, 56, 38}, 62, 5},
    };
    for (const Case& c : cases) {
        device->clear();
        layout.subtitle = c.subtitle;
        const auto& doc = print(layout, numberedRows(150), c.lines);
        // Must stop the test on a mismatch, because rowsPerPage is indexed by page below.
        ASSERT_EQ(doc.pages.size(), c.rowsPerPage.size()) << c.lines.toStdString();
        for (int p = 0; p < int(doc.pages.size()); ++p) {
            const auto& page = doc.pages[p];
            SCOPED_TRACE(QString("%1 lines, page %2").arg(c.lines).arg(p + 1).toStdString());
            EXPECT_EQ(rowsOn(page), c.rowsPerPage[p]);
            EXPECT_EQ(atLine(page, 0), QStringList{"Listados de Entidades"});
            EXPECT_EQ(atLine(page, c.firstRowLine - 2), (QStringList{"Nombre", "Clave"}));
            EXPECT_EQ(atLine(page, c.footerLine), QStringList{QString("Página %1").arg(p + 1)});
            // Rounded twice, first to whole millimetres: 66 lines are 279.4 mm, taken as 279, and
            // 279 * 56.71 gives 15822.
            EXPECT_EQ(page.setup.paperHeight, std::lround(std::lround(c.lines.toInt() * kLine) * 56.71));
            EXPECT_EQ(page.setup.paperWidth, 11512);
        }
        const auto& first = doc.pages.front();
        EXPECT_EQ(atLine(first, c.firstRowLine), (QStringList{"Nombre 1", "1"}));
        if (c.subtitle) {
            EXPECT_EQ(atLine(first, 1), QStringList{*c.subtitle});
        }
    }
}

TEST_F(ListingPrintTest, ThePrinterModeThreeTenLeavesThePaperSizeAlone) {
    settings.keepPaperSize = true;
    const auto& page = print(layout, numberedRows(3)).pages.front();
    EXPECT_EQ(page.setup.paperHeight, printer::PageSetup{}.paperHeight);
    EXPECT_EQ(page.setup.paperWidth, printer::PageSetup{}.paperWidth);
    EXPECT_EQ(rowsOn(page), 3) << "the pages still break at the configured lines";
}

TEST_F(ListingPrintTest, BlankLinesPerPageDoesNotMakeOneEndlessPage) {
    for (const QString& lines : {QString("  "), QString("0"), QString("5")}) {
        device->clear();
        const auto& doc = print(layout, numberedRows(150), lines);
        EXPECT_EQ(doc.pages.size(), 3) << "taken as 72 lines: " << lines.toStdString();
        EXPECT_EQ(rowsOn(doc.pages.front()), 63);
    }
}

TEST_F(ListingPrintTest, LastPageFooterOnceAndExactFill) {
    const auto& single = print(layout, numberedRows(58));
    ASSERT_EQ(single.pages.size(), 2);
    EXPECT_EQ(rowsOn(single.pages[1]), 1);
    EXPECT_EQ(atLine(single.pages[1], 62), QStringList{"Página 2"});

    device->clear();
    const auto& exact = print(layout, numberedRows(57));
    ASSERT_EQ(exact.pages.size(), 1) << "a full last page gets no further footer";
    EXPECT_EQ(atLine(exact.pages[0], 62), QStringList{"Página 1"});
}

TEST_F(ListingPrintTest, ColumnPlacementAndCutting) {
    const QString longText = QString("Nombre ") + QString(80, 'W');
    const auto& doc = print(layout, {{longText, "123456789012345678901234567890", "oculta"}});
    const auto& page = doc.pages.front();
    printer::Printer probe(device);
    probe.setScaleMode(printer::ScaleMillimetres);
    // Must match the font of the rows, or the widths measured below would not be theirs.
    probe.setFont(printer::Font{"Arial", 8});
    const auto row = [&](int column) { return page.texts[3 + column]; }; // after the title and two captions
    ASSERT_EQ(atLine(page, 4).size(), 2) << "the column after an empty caption is not printed";
    EXPECT_NEAR(row(0).xMm(), 0, 0.01);
    EXPECT_TRUE(longText.startsWith(row(0).text));
    // Together with the next check this shows that the cut keeps the longest piece that fits: the
    // text stays within 4700 / 48, about 97.9 mm, and one more W would overrun it.
    EXPECT_LE(probe.TextWidth(row(0).text), 4700 / 48.0);
    EXPECT_GT(probe.TextWidth(row(0).text + "W"), 4700 / 48.0);
    EXPECT_EQ(row(1).text, "123456789012345678901234567890") << "right-aligned texts print whole";
    // Wider than its column, the figure widens it, ending 2 mm before its right edge.
    const int start = 4700 / 47;
    // A figure 60.3 mm wide makes the column ceil(62.3) = 63 mm, and starts at 100 + floor(0.7) =
    // 100 mm. A caption 9 mm wide shares the widened column and starts at 100 + floor(52) = 152
    // mm.
    const double ancho = std::ceil(probe.TextWidth(row(1).text) + 2);
    EXPECT_NEAR(row(1).xMm(), start + std::floor(ancho - probe.TextWidth(row(1).text) - 2), 0.01);
    EXPECT_NEAR(page.texts[2].xMm(), start + std::floor(ancho - probe.TextWidth("Clave") - 2), 0.01);
    const auto footer = page.texts.back();
    EXPECT_NEAR(footer.xMm(), 180, 0.01);
    EXPECT_EQ(footer.font.size, 9);
    EXPECT_EQ(page.texts.front().font.size, 10);
}

// Figures wider than their columns, such as the totals of the cost listing, each keep to their own column,
// on paper and in a file alike: every caption and figure starts after the one before it ends.
TEST_F(ListingPrintTest, EachFigureKeepsToItsOwnColumn) {
    const lookup::ListingLayout costes{"Listado de Costes (Trabajador)",
                                       std::nullopt,
                                       {{"Nombre Trabajador", 2250, 0},
                                        {"Salario", 700, 1},
                                        {"P.Delegado", 550, 1},
                                        {"Seg.Social Trab.", 550, 1},
                                        {"I.R.P.F.", 550, 1},
                                        {"Medio", 500, 2}}};
    const std::vector<QStringList> filas = {
        {"GARCIA LOPEZ, ANA", "1200,50", "0,00", "76,23", "144,06", "1"},
        {"Total General", "11590,71", "1734,19", "4551,35", "1440,60", "12"}};
    for (const bool fichero : {false, true}) {
        SCOPED_TRACE(fichero);
        device->clear();
        device->setWritesFile(fichero);
        const auto& page = print(costes, filas).pages.front();
        printer::Printer probe(device);
        probe.setScaleMode(printer::ScaleMillimetres);
        for (const int linea : {2, 4, 5}) {
            std::vector<const printer::RecordedText*> textos;
            for (const auto& t : page.texts)
                if (std::abs(t.yMm() - (fichero ? 10 : 0) - linea * kLine) < 0.01) textos.push_back(&t);
            ASSERT_EQ(textos.size(), 6u) << linea;
            for (std::size_t i = 1; i < textos.size(); ++i) {
                probe.setFont(textos[i - 1]->font);
                EXPECT_GT(textos[i]->xMm(), textos[i - 1]->xMm() + probe.TextWidth(textos[i - 1]->text))
                    << textos[i - 1]->text.toStdString() << " | " << textos[i]->text.toStdString();
            }
        }
    }
}

TEST_F(ListingPrintTest, LooseSheetsPromptBeforeEveryPageAndCancelStops) {
    settings.looseSheets = true;
    print(layout, numberedRows(150));
    EXPECT_EQ(prompts, 3);

    device->clear();
    prompts = 0;
    // Accepts the first sheet and refuses the second, so the 57 rows of page one are all that is
    // printed.
    settings.askNewSheet = [this] { return ++prompts < 2; };
    const auto& doc = print(layout, numberedRows(150));
    EXPECT_EQ(prompts, 2);
    ASSERT_EQ(doc.pages.size(), 1) << "the page finished before the cancel is sent";
    EXPECT_EQ(rowsOn(doc.pages[0]), 57);
}

// On a device that writes a file every column lands on an A4 sheet inside its 10 mm margins, whatever the
// width of the grid's columns: turned to landscape when they are wider than the portrait sheet, and printed
// smaller when wider than the landscape one; no loose sheet is asked for.
TEST_F(ListingPrintTest, AFileGetsA4SheetsThatHoldEveryColumn) {
    // Each width divided by 47 and truncated, these columns add up to 199 mm: more than the 190 mm
    // between the margins of a portrait A4, less than the 277 mm of a landscape one.
    const std::vector<lookup::ListingColumn> workers = {
        {"NºTrabajador", 1000, 0}, {"Nombre Trabajador", 2300, 0}, {"NºAfil", 1200, 1},  {"Nº ID", 1100, 0},
        {"Domicilio", 1700, 0},    {"Municipio", 800, 0},          {"Telefono", 900, 1}, {"F.Pago", 500, 1}};
    const QStringList workerRow = {"00001",      "GARCIA LOPEZ ANA", "28 12345678 40", "11111111H",
                                   "C/ MAYOR 1", "PAMPLONA",         "948123456",      "1"};
    std::vector<lookup::ListingColumn> wide = workers;
    for (auto& c : wide) c.widthTwips *= 2;
    const struct {
        const char* name;
        std::vector<lookup::ListingColumn> columns;
        int orientation;
        double scale;
    } cases[] = {
        {"narrow", {{"Nombre", 4700, 0}, {"Clave", 1500, 1}}, printer::Portrait, 1},
        {"the workers' listing", workers, printer::Landscape, 1},
        {"twice as wide", wide, printer::Landscape, 277.0 / 401}, // 401 mm of columns
    };
    // Set once for all cases: clearing the device drops its documents but leaves it writing a
    // file.
    device->setWritesFile(true);
    settings.looseSheets = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device->clear();
        lookup::ListingLayout sheet{"Listado de Trabajadores (Fijos)", std::nullopt, c.columns};
        std::vector<QStringList> rows(70, workerRow.mid(0, int(c.columns.size())));
        const auto& doc = print(sheet, rows);
        EXPECT_EQ(prompts, 0);
        ASSERT_EQ(doc.pages.size(), 2);
        const double sheetWidth = c.orientation == printer::Portrait ? 210 : 297;
        const double sheetHeight = c.orientation == printer::Portrait ? 297 : 210;
        printer::Printer probe(device);
        probe.setScaleMode(printer::ScaleMillimetres);
        for (const auto& page : doc.pages) {
            EXPECT_EQ(page.setup.paperSize, printer::PaperA4);
            EXPECT_EQ(page.setup.orientation, c.orientation);
            for (const auto& t : page.texts) {
                probe.setFont(t.font);
                EXPECT_GE(t.xMm(), 10 - 0.01) << t.text.toStdString();
                EXPECT_LE(t.xMm() + probe.TextWidth(t.text), sheetWidth - 10) << t.text.toStdString();
                EXPECT_GE(t.yMm(), 10 - 0.01);
                // A landscape sheet has 190 mm between its margins, room for 44 whole lines, so
                // the configured 66 cannot decide the page break here.
                EXPECT_LE(t.yMm() + kLine, sheetHeight - 10);
            }
        }
        const auto& first = doc.pages.front();
        QStringList captions;
        for (const auto& col : c.columns) captions << col.caption;
        const auto at = [&](int line) {
            QStringList texts;
            for (const auto& t : first.texts)
                if (std::abs(t.yMm() - 10 - line * kLine) < 0.01) texts << t.text;
            return texts;
        };
        EXPECT_EQ(at(2), captions) << "every caption is printed";
        EXPECT_EQ(at(4), workerRow.mid(0, int(c.columns.size()))) << "every cell is printed whole";
        // Without a subtitle, texts[1] is the first caption. Shrinking touches the font alone: the
        // widest case prints at about 5.53 instead of 8, yet its lines were found above at the
        // usual spacing.
        EXPECT_NEAR(first.texts[1].font.size, 8 * c.scale, 0.01);
    }
}

TEST_F(ListingPrintTest, EmptyListingPrintsNothing) {
    // print() does not fit here, as it expects a document. EndDoc() is called by hand so that a
    // page begun by mistake would be recorded.
    MemoryRows none({});
    printer::Printer target;
    lookup::printListing(target, layout, none, settings);
    target.EndDoc();
    EXPECT_TRUE(device->documents().isEmpty());
    EXPECT_EQ(prompts, 0);
}

} // namespace
