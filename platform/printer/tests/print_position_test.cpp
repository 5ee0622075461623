/*
 * Checks where texts, lines and boxes land and how texts are measured, mostly by printing in
 * millimetres onto a recording device and comparing the recorded twips. The fixture sets the scale
 * and font, a test prints, and onlyPage() ends the document and returns its single page. The
 * expected positions come from the same font metric functions that the tests at the end of the
 * metrics group compare with fixed ratios and with Qt's own measurements.
 */
#include "platform/printer/font.h"
#include "platform/printer/printer.h"
#include "platform/printer/recording_printer.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using printer::Separator;
using printer::Tab;

class PrintPosition : public ::testing::Test {
protected:
    std::shared_ptr<printer::RecordingPrinter> device = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{device};

    void SetUp() override {
        prn.setScaleMode(printer::ScaleMillimetres);
        prn.setFontName("Arial");
        prn.setFontSize(10);
    }
    // Ends the document, so it is called once, after the printing. The reference points into the
    // device's list and must not be used after another document is recorded.
    const printer::RecordedPage& onlyPage() {
        prn.EndDoc();
        EXPECT_EQ(device->documents().size(), 1);
        EXPECT_EQ(device->documents().at(0).pages.size(), 1);
        return device->documents().at(0).pages.at(0);
    }
    // Columns count from 1, so column 1 is at 0 and column 8 starts seven average widths in: in
    // Arial 10, about 7 * 88.3 = 618 twips.
    double column(int n) const { return (n - 1) * printer::averageCharWidthTwips(prn.Font()); }
};

TEST_F(PrintPosition, TextLandsAtCurrentPositionWithTheCurrentFont) {
    prn.setCurrentX(25);
    // A position above the printable area is passed on unchanged, not clamped to 0.
    prn.setCurrentY(-0.700000002f);
    prn.setFontBold(true);
    prn.setFontSize(9);
    prn.Print({"Empresa"});

    const printer::RecordedText& text = onlyPage().texts.at(0);
    EXPECT_EQ(text.text, "Empresa");
    EXPECT_NEAR(text.xMm(), 25, 1e-6);
    EXPECT_NEAR(text.yMm(), double(-0.700000002f), 1e-6);
    EXPECT_EQ(text.font.name, "Arial");
    EXPECT_FLOAT_EQ(text.font.size, 9);
    EXPECT_TRUE(text.font.bold);
    EXPECT_FALSE(text.font.italic);
}

TEST_F(PrintPosition, SemicolonContinuesAfterTheTextAndLineEndReturnsToTheLeft) {
    prn.setCurrentX(10);
    prn.setCurrentY(20);
    // Measured before the font changes below, as the second text must start where the first ended
    // in its own font.
    const float width = prn.TextWidth("Total: ");
    prn.Print({"Total: ", Separator::Next});
    // The text goes on after the first one as that one was printed, whatever the font is now.
    prn.setFontBold(true);
    prn.setFontSize(14);
    prn.Print({"125,50"});
    EXPECT_FLOAT_EQ(prn.CurrentX(), 0);
    // The line advances by the height of the font in use when it ends, here 14 point bold, not by
    // that of the first text.
    EXPECT_NEAR(prn.CurrentY(), 20 + prn.TextHeight(), 1e-4);
    prn.Print({"siguiente"});

    const printer::RecordedPage& page = onlyPage();
    ASSERT_EQ(page.textList(), QStringList({"Total: ", "125,50", "siguiente"}));
    EXPECT_NEAR(page.texts[1].xMm(), 10 + width, 1e-4);
    EXPECT_NEAR(page.texts[1].yMm(), 20, 1e-4);
    EXPECT_NEAR(page.texts[2].xMm(), 0, 1e-6);
    EXPECT_NEAR(page.texts[2].yMm(), 20 + prn.TextHeight(), 1e-4);
}

TEST_F(PrintPosition, TabColumnsAndPrintZones) {
    prn.Print({"Matr.", Tab(8), "N.I.F.", Tab(24), "Apellidos"});
    prn.Print({"123456789012345", Tab(8), "X"}); // past column 8: goes to the next line
    // Print zones are 14 columns wide, so they start at columns 1, 15 and 29.
    prn.Print({"a", Separator::Zone, "b", Separator::Zone, "c"});

    const printer::RecordedPage& page = onlyPage();
    // In twips, like the recorded positions. The fifteen digits wrap "X" to a line of its own, so
    // the three calls to Print fill four lines.
    const double line = printer::lineHeightTwips(prn.Font());
    const struct {
        int index;
        double x;
        double y;
    } expected[] = {
        {0, 0, 0},
        {1, column(8), 0},
        {2, column(24), 0},
        {3, 0, line},
        {4, column(8), 2 * line},
        {5, 0, 3 * line},
        {6, column(15), 3 * line},
        {7, column(29), 3 * line},
    };
    ASSERT_EQ(page.texts.size(), 8);
    for (const auto& e : expected) {
        EXPECT_NEAR(page.texts[e.index].topLeft.x(), e.x, 1e-6) << e.index;
        EXPECT_NEAR(page.texts[e.index].topLeft.y(), e.y, 1e-6) << e.index;
    }
}

// Print columns are as wide as the original's printers made them: the named face's own average character
// width (Arial's 904/2048 em, Courier New's 1229/2048), whatever the face standing in says of itself.
TEST(PrintColumns, AverageCharacterWidthIsTheNamedFacesOwn) {
    // Arial at 8 points has an em of 160 twips, giving 160 * 904 / 2048 = 70.6; Courier New at 10
    // points gives 200 * 1229 / 2048 = 120.0.
    const struct {
        const char* face;
        float size;
        double twips;
    } cases[] = {{"Arial", 8, 8 * 20 * 904.0 / 2048}, {"Courier New", 10, 10 * 20 * 1229.0 / 2048}};
    for (const auto& c : cases) {
        printer::Font font;
        font.name = c.face;
        font.size = c.size;
        EXPECT_NEAR(printer::averageCharWidthTwips(font), c.twips, 0.5) << c.face;
    }
}

TEST_F(PrintPosition, TextWidthFollowsFontAndScale) {
    const float narrow = prn.TextWidth("Total nómina");
    prn.setFontBold(true);
    EXPECT_GT(prn.TextWidth("Total nómina"), narrow);
    prn.setFontBold(false);
    prn.setFontName("Courier New");
    // In a monospaced face four wide letters and four narrow ones must measure the same; a
    // proportional face standing in would fail here.
    const float monoMm = prn.TextWidth("MMMM");
    EXPECT_NEAR(prn.TextWidth("iiii"), monoMm, 1e-4); // the monospaced twin
    prn.setScaleMode(printer::ScaleTwips);
    // The same text in another scale: one millimetre is 1440 / 25.4 = 56.69 twips.
    EXPECT_NEAR(prn.TextWidth("MMMM"), monoMm * printer::TwipsPerMillimetre, 0.01);
    EXPECT_FLOAT_EQ(prn.TextWidth(""), 0);
    // The height counts the lines in the text, so one line break doubles it.
    EXPECT_FLOAT_EQ(prn.TextHeight("a\nb"), 2 * prn.TextHeight("a"));
}

// Texts measured in many fonts in turn, more than are remembered, each come out as that font measures them
// on a 1440 dpi page, whichever fonts were measured before.
TEST(PrintMetrics, EachFontMeasuresAsItselfWhateverWasMeasuredBefore) {
    // At 1440 dots per inch one pixel is one twip, so Qt's metrics for this image can be compared
    // without conversion. The resolution is set per metre: 1440 / 0.0254 rounds to 56693.
    QImage page(1, 1, QImage::Format_ARGB32);
    page.setDotsPerMeterX(qRound(1440 / 0.0254));
    page.setDotsPerMeterY(qRound(1440 / 0.0254));
    std::vector<printer::Font> fonts;
    for (const char* face : {"Arial", "Courier New", "Times New Roman"})
        for (float size : {8.f, 10.f, 12.5f}) {
            printer::Font font;
            font.name = face;
            font.size = size;
            fonts.push_back(font);
            // The list holds a copy of the regular font already, so this changes only the bold one
            // added next. Three faces, three sizes and two weights make 18 fonts, and the
            // underlined one makes 19.
            font.bold = true;
            fonts.push_back(font);
        }
    printer::Font underlined;
    underlined.underline = true;
    fonts.push_back(underlined);
    const QString text = QStringLiteral("Líquido a percibir 1.234,56");
    // The first round goes through the fonts in order, the second backwards over every other one
    // (18, 16, 14 and so on). A measurement remembered for the wrong font would show up in the
    // changed order.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < fonts.size(); i += round + 1) {
            const printer::Font& font = fonts[round ? fonts.size() - 1 - i : i];
            const QFontMetricsF expected(printer::toQFont(font), &page);
            // Compared almost to the last bit: a remembered measurement must equal a new one, not
            // just come close.
            EXPECT_DOUBLE_EQ(printer::textWidthTwips(font, text), expected.horizontalAdvance(text))
                << font.name.toStdString() << " " << font.size << " " << font.bold << " " << round;
            EXPECT_DOUBLE_EQ(printer::lineHeightTwips(font), expected.lineSpacing())
                << font.name.toStdString();
            EXPECT_DOUBLE_EQ(printer::ascentTwips(font), expected.ascent()) << font.name.toStdString();
        }
}

TEST_F(PrintPosition, LinesAndBoxesAreRecordedAndMoveThePosition) {
    prn.Line(10, 20, 100, 20);
    prn.Line(10, 30, 50, 60, printer::LineShape::Box);
    prn.Line(60, 30, 70, 40, printer::LineShape::FilledBox);
    // The position is the second point of the last box, (70, 40), and is read back in millimetres.
    EXPECT_FLOAT_EQ(prn.CurrentX(), 70);
    EXPECT_FLOAT_EQ(prn.CurrentY(), 40);

    const printer::RecordedPage& page = onlyPage();
    ASSERT_EQ(page.lines.size(), 3);
    // The lines were given in millimetres but are recorded in twips: 100 mm is about 5669.3.
    const double mm = printer::TwipsPerMillimetre;
    EXPECT_EQ(page.lines[0].shape, printer::LineShape::Segment);
    EXPECT_NEAR(page.lines[0].to.x(), 100 * mm, 1e-6);
    EXPECT_EQ(page.lines[1].shape, printer::LineShape::Box);
    EXPECT_NEAR(page.lines[1].from.y(), 30 * mm, 1e-6);
    EXPECT_EQ(page.lines[2].shape, printer::LineShape::FilledBox);
}

} // namespace
