/*
 * Checks the settings of a printer::Printer on top of a RecordingPrinter, whose finished documents
 * a test can read back. The tests go from rejected values through page size, twip rounding and
 * scale modes to the font list and a change of device. Those that need a printer build their own,
 * so no setting carries over from one test to the next.
 */
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/error.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Turns the outcome of an action into a number that a table can hold: the number of the rt::Error
// it throws, or 0 when it returns normally. An exception of another type is not caught here.
int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(PrinterSettings, InvalidValuesRaiseThePropertyErrors) {
    // The lambdas below hold prn by reference and run in order on this one printer.
    printer::Printer prn(std::make_shared<printer::RecordingPrinter>());
    const struct {
        const char* name;
        std::function<void()> action;
        int error;
    } cases[] = {
        {"draft quality", [&] { prn.setPrintQuality(printer::QualityDraft); }, 0},
        {"600 dpi", [&] { prn.setPrintQuality(600); }, 0},
        {"quality 0", [&] { prn.setPrintQuality(0); }, 380},
        {"quality -5", [&] { prn.setPrintQuality(-5); }, 380},
        {"orientation 3", [&] { prn.setOrientation(3); }, 380},
        {"paper 256 given as a code", [&] { prn.setPaperSize(printer::PaperUser); }, 380},
        {"height 0", [&] { prn.setHeight(0); }, 380},
        {"scale mode 3", [&] { prn.setScaleMode(3); }, 380},
        {"font size 0", [&] { prn.setFontSize(0); }, 380},
        {"font -1", [&] { prn.Fonts(-1); }, 381},
        {"font past the list", [&] { prn.Fonts(prn.FontCount()); }, 381},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.action), c.error) << c.name;
}

TEST(PrinterSettings, PageSizeInTwipsAndPaperCodes) {
    printer::Printer prn(std::make_shared<printer::RecordingPrinter>());
    EXPECT_EQ(prn.PaperSize(), printer::PaperA4);
    prn.setHeight(15822); // 279 mm at 56.71 twips a millimetre
    prn.setWidth(11512);
    EXPECT_EQ(prn.PaperSize(), printer::PaperUser);
    EXPECT_EQ(prn.Height(), 15822);
    // Turning the page swaps the sides of the custom size: 11512 by 15822 becomes 15822 by 11512.
    prn.setOrientation(printer::Landscape);
    EXPECT_EQ(prn.Width(), 15822);
    EXPECT_EQ(prn.Height(), 11512);
    // The page is still landscape, so the long side of A4 is expected as the width.
    prn.setPaperSize(printer::PaperA4);
    EXPECT_EQ(prn.Width(), 16838);
}

// The two ties tell the rounding rules apart: rounding half up would give 8507 for 150 mm, and
// cutting off the fraction would give 2835 for 50 mm.
TEST(PrinterSettings, PaperMillimetresGoToTwipsAt5671RoundedHalfToEven) {
    const struct {
        double millimetres;
        int twips;
    } cases[] = {
        {1229.783333527, 69741},
        {220, 12476},
        {300.4, 17036},
        {300, 17013},
        {300.5, 17041},
        {210, 11909},
        {150, 8506}, // 8506.5: the even neighbour
        {50, 2836},  // 2835.5
    };
    for (const auto& c : cases) EXPECT_EQ(printer::paperTwips(c.millimetres), c.twips) << c.millimetres;
}

TEST(PrinterSettings, ScaleModesConvertThePosition) {
    printer::Printer prn(std::make_shared<printer::RecordingPrinter>());
    // 1440 twips are one inch, so the rows below name the same point in other units.
    prn.setCurrentX(1440); // twips
    const struct {
        int mode;
        float x;
    } cases[] = {{printer::ScaleTwips, 1440},
                 {printer::ScalePoints, 72},
                 {printer::ScaleInches, 1},
                 {printer::ScaleMillimetres, 25.4f},
                 {printer::ScaleCentimetres, 2.54f}};
    for (const auto& c : cases) {
        prn.setScaleMode(c.mode);
        EXPECT_FLOAT_EQ(prn.CurrentX(), c.x) << c.mode;
    }
    // Relies on centimetres being the last row of the table, since the loop leaves that mode set.
    EXPECT_NEAR(prn.ScaleWidth(), 21, 0.001); // A4 in centimetres
}

TEST(PrinterSettings, TheFontListOffersTheOriginalFacesAndTheInstalledOnes) {
    printer::Printer prn(std::make_shared<printer::RecordingPrinter>());
    QStringList fonts;
    for (int i = 0; i < prn.FontCount(); ++i) fonts.append(prn.Fonts(i));
    for (const char* face : {"Arial", "Courier New", "Times New Roman", "Liberation Sans"})
        EXPECT_TRUE(fonts.contains(face)) << face;
    // A set drops repeated names, so equal sizes mean that no face is listed twice.
    EXPECT_EQ(fonts.size(), QSet<QString>(fonts.begin(), fonts.end()).size());
}

TEST(PrinterSettings, ChoosingAnotherPrinterEndsTheOpenDocumentAndStartsFromItsDefaults) {
    auto first = std::make_shared<printer::RecordingPrinter>("Primera");
    auto second = std::make_shared<printer::RecordingPrinter>("Segunda");
    // The index 1 makes the second printer the default that prn starts with below.
    printer::PrintersOverride list({first, second}, 1);
    ASSERT_EQ(printer::Printers().size(), 2);

    printer::Printer prn;
    EXPECT_EQ(prn.DeviceName(), "Segunda");
    prn.setDevice(printer::Printers().at(0));
    prn.setScaleMode(printer::ScaleMillimetres);
    prn.setFontBold(true);
    prn.Print({"en la primera"});

    prn.setDevice(first); // the same printer again: the document stays open
    prn.Print({"sigue"});
    // An empty list here shows that the document on the first printer has not been ended yet.
    EXPECT_TRUE(first->documents().isEmpty());

    prn.setDevice(second);
    ASSERT_EQ(first->documents().size(), 1);
    EXPECT_EQ(first->documents()[0].pages.at(0).textList(), QStringList({"en la primera", "sigue"}));
    EXPECT_EQ(prn.ScaleMode(), printer::ScaleTwips);
    EXPECT_FALSE(prn.FontBold());
}

} // namespace
