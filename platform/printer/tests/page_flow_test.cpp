/*
 * Checks how output is divided into pages and documents, by printing through a Printer onto a
 * recording device and then reading back what arrived. The recorded document exists only once
 * EndDoc has sent it, so the tests print, end the document and then look at its pages. Page
 * breaks, pending blank pages, discarded jobs and set-up changes are covered.
 */
#include "platform/printer/printer.h"
#include "platform/printer/recording_printer.h"

#include <gtest/gtest.h>

namespace {

class PageFlow : public ::testing::Test {
protected:
    // Declared before the printer, which is built from it. Both share ownership, so the recorded
    // documents can still be read after the printer has let go of the device.
    std::shared_ptr<printer::RecordingPrinter> device = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{device};

    // Texts on each page of the first document sent; at least one must have been sent.
    QList<int> pageTextCounts() const {
        QList<int> counts;
        for (const printer::RecordedPage& page : device->documents().at(0).pages)
            counts.append(page.texts.size());
        return counts;
    }
};

TEST_F(PageFlow, LinesBreakToANewPageAtTheBottomOfThePrintableArea) {
    prn.setScaleMode(printer::ScaleMillimetres);
    // 40 mm is 2267.7 twips, rounded to 2268: a sheet short enough for a few lines to fill it.
    const int twipsHigh = qRound(40 * printer::TwipsPerMillimetre);
    prn.setHeight(twipsHigh);
    // Cut down to whole lines, since a line that fits only in part goes to the next page.
    const int linesPerPage = int(prn.ScaleHeight() / prn.TextHeight());
    ASSERT_GE(linesPerPage, 2);

    prn.setCurrentX(12);
    prn.Print({"linea"});
    // With the line above this makes 2n + 1 lines: if 5 fit on a page, 11 are printed and the
    // pages hold 5, 5 and 1.
    for (int i = 1; i < 2 * linesPerPage + 1; ++i) prn.Print({"linea"});
    // Read before EndDoc, which sets the page number back to 1.
    EXPECT_EQ(prn.Page(), 3);
    prn.EndDoc();

    ASSERT_EQ(device->documents().size(), 1);
    EXPECT_EQ(pageTextCounts(), QList<int>({linesPerPage, linesPerPage, 1}));
    for (const printer::RecordedPage& page : device->documents().at(0).pages) {
        EXPECT_NEAR(page.texts.first().yMm(), 0, 1e-6);
        // The bottom edge of the last line, with its height turned from millimetres into twips;
        // the slack absorbs single precision rounding.
        EXPECT_LE(page.texts.last().topLeft.y() + prn.TextHeight() * printer::TwipsPerMillimetre,
                  twipsHigh + 1e-3);
        EXPECT_EQ(page.setup.paperHeight, twipsHigh);
    }
}

TEST_F(PageFlow, PositionedTextBelowTheMarginAlsoBreaksThePage) {
    // Replaces the fixture's device so that the checks below read this one; `prn` stays on the old
    // device. The margins are 720 twips, half an inch, at the top and bottom.
    device = std::make_shared<printer::RecordingPrinter>("Con margenes", QMarginsF(0, 720, 0, 720));
    printer::Printer margined(device);
    margined.setScaleMode(printer::ScaleMillimetres);
    margined.setCurrentX(30);
    // Only half a line is left above the bottom margin, so the text cannot fit.
    margined.setCurrentY(margined.ScaleHeight() - margined.TextHeight() / 2);
    margined.Print({"pie"});
    margined.EndDoc();

    const printer::RecordedDocument& document = device->documents().at(0);
    ASSERT_EQ(document.pages.size(), 2);
    // The page that was left is still sent, blank, because output followed it. The break resets
    // the position down the page but keeps the one across.
    EXPECT_TRUE(document.pages[0].isBlank());
    EXPECT_NEAR(document.pages[1].texts.at(0).xMm(), 30, 1e-4);
    EXPECT_NEAR(document.pages[1].texts.at(0).yMm(), 0, 1e-6);
}

TEST_F(PageFlow, NewPageSendsNoBlankSheetBeforeEndDoc) {
    const struct {
        const char* name;
        std::function<void(printer::Printer&)> run;
        // A 0 stands for a blank page that was sent because something was printed after it; a
        // blank page at the end does not appear.
        QList<int> pages; // texts per page of the one document sent
    } cases[] = {
        {"text, new page, end", [](printer::Printer& p) { p.Print({"a"}), p.NewPage(), p.EndDoc(); }, {1}},
        {"two pages",
         [](printer::Printer& p) { p.Print({"a"}), p.NewPage(), p.Print({"b"}), p.EndDoc(); },
         {1, 1}},
        {"new page first", [](printer::Printer& p) { p.NewPage(), p.Print({"a"}), p.EndDoc(); }, {0, 1}},
        {"blank page between",
         [](printer::Printer& p) { p.Print({"a"}), p.NewPage(), p.NewPage(), p.Print({"b"}), p.EndDoc(); },
         {1, 0, 1}},
    };
    for (const auto& c : cases) {
        // The cases share one device, and the page counts are read from its first document.
        device->clear();
        c.run(prn);
        ASSERT_EQ(device->documents().size(), 1) << c.name;
        EXPECT_EQ(pageTextCounts(), c.pages) << c.name;
        EXPECT_EQ(prn.Page(), 1) << c.name;
    }
}

// The end of a document tells whether it sent one: not for a document that printed nothing, nor for a
// new page alone.
TEST_F(PageFlow, EndDocTellsWhetherItSentADocument) {
    EXPECT_FALSE(prn.EndDoc());
    prn.NewPage();
    // A page ended with nothing on it does not make a document.
    EXPECT_FALSE(prn.EndDoc());
    prn.Print({"a"});
    prn.NewPage();
    // The text makes this a document, although the page opened after it is dropped.
    EXPECT_TRUE(prn.EndDoc());
    EXPECT_FALSE(prn.EndDoc()) << "once sent, nothing is left";
    EXPECT_EQ(device->documents().size(), 1);
}

TEST_F(PageFlow, APageIsBlankUntilATextOrALineIsDrawnOnIt) {
    prn.setScaleMode(printer::ScaleMillimetres);
    // The steps run in order on the same printer, each starting from the state the one before
    // left. An empty line or text moves the position without drawing, so the page stays blank.
    const struct {
        const char* name;
        std::function<void()> step;
        bool blank;
    } steps[] = {
        {"no document yet", [] {}, true},
        {"an empty line", [&] { prn.Print(); }, true},
        {"an empty text", [&] { prn.Print({""}); }, true},
        {"a text", [&] { prn.Print({"a"}); }, false},
        {"a new page", [&] { prn.NewPage(); }, true},
        {"a line", [&] { prn.Line(10, 10, 20, 10); }, false},
        {"the end of the document", [&] { prn.EndDoc(); }, true},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_EQ(prn.PageIsBlank(), s.blank) << s.name;
    }
}

TEST_F(PageFlow, ARecordedLineKnowsHowManyTextsCameBeforeIt) {
    prn.Line(0, 0, 100, 0);
    prn.Print({"a"});
    prn.Print({"b"});
    prn.Line(0, 0, 0, 100);
    prn.EndDoc();
    const printer::RecordedPage& page = device->documents().at(0).pages.at(0);
    ASSERT_EQ(page.lines.size(), 2);
    // Texts and lines are kept in separate lists, so this count is what tells their order: nothing
    // came before the first line, both texts before the second.
    EXPECT_EQ(page.lines[0].textsBefore, 0);
    EXPECT_EQ(page.lines[1].textsBefore, 2);
}

TEST_F(PageFlow, EndDocSendsOneJobAndKillDocNone) {
    prn.EndDoc();
    EXPECT_TRUE(device->documents().isEmpty()); // nothing printed, nothing sent

    prn.Print({"primero"});
    prn.EndDoc();
    prn.Print({"segundo"});
    prn.EndDoc();
    ASSERT_EQ(device->documents().size(), 2);
    EXPECT_EQ(device->documents()[1].pages.at(0).textList(), QStringList({"segundo"}));

    // A text is needed to start a job; without one KillDoc would have nothing to abort and the
    // count of killed jobs would stay at 0.
    prn.Print({"descartado"});
    prn.NewPage();
    prn.KillDoc();
    prn.EndDoc();
    EXPECT_EQ(device->documents().size(), 2);
    EXPECT_EQ(device->killedJobs(), 1);
    EXPECT_EQ(prn.Page(), 1);
}

TEST_F(PageFlow, PageSetupChangesApplyFromTheNextPage) {
    prn.Print({"A4"});
    prn.NewPage();
    // Set while no page is started, so the coming page takes it; the first keeps the copy of the
    // set-up it was begun with.
    prn.setOrientation(printer::Landscape);
    prn.Print({"apaisada"});
    prn.EndDoc();
    const printer::RecordedDocument& document = device->documents().at(0);
    EXPECT_EQ(document.pages[0].setup.orientation, printer::Portrait);
    EXPECT_EQ(document.pages[1].setup.orientation, printer::Landscape);
}

} // namespace
