#pragma once

#include <QSizeF>

namespace printer {

// Orientation and paper codes as the printouts pass them.
enum Orientation : int { Portrait = 1, Landscape = 2 };
enum PaperSize : int {
    PaperLetter = 1,
    PaperLegal = 5,
    PaperA3 = 8,
    PaperA4 = 9,
    PaperA5 = 11,
    PaperUser = 256
};
// Print quality: negative codes for the named qualities, a positive number asks for that many dots per inch.
enum PrintQuality : int { QualityDraft = -1, QualityLow = -2, QualityMedium = -3, QualityHigh = -4 };

// What a page is printed on; sizes are those of the sheet as it stands in portrait, in twips.
struct PageSetup {
    int paperWidth = 11906;
    int paperHeight = 16838;
    int paperSize = PaperA4;
    int orientation = Portrait;
    int printQuality = QualityHigh;

    // The sheet as it is printed on, with the orientation applied.
    QSizeF pageSizeTwips() const {
        return orientation == Landscape ? QSizeF(paperHeight, paperWidth) : QSizeF(paperWidth, paperHeight);
    }
    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

// Portrait width and height in twips of a standard paper code; false for a code that is not one.
bool standardPaperTwips(int paperSize, int& width, int& height);

// A paper length in millimetres as the printouts hand it to Height and Width: 56.71 twips a millimetre (not
// 1440 / 25.4), rounded half to even.
int paperTwips(double millimetres);

} // namespace printer
