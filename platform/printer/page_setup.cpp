/*
 * Turns paper codes and millimetre lengths into the twips that a PageSetup holds.
 */
#include "page_setup.h"

#include "platform/runtime/numbers.h"

namespace printer {

bool standardPaperTwips(int paperSize, int& width, int& height) {
    switch (paperSize) {
    case PaperLetter:
        width = 12240, height = 15840;
        return true;
    case PaperLegal:
        width = 12240, height = 20160;
        return true;
    case PaperA3:
        width = 16838, height = 23811;
        return true;
    case PaperA4:
        width = 11906, height = 16838;
        return true;
    case PaperA5:
        width = 8391, height = 11906;
        return true;
    // Width and height stay untouched here, PaperUser included.
    default:
        return false;
    }
}

// 210 mm gives 11909.1, so 11909, not the 11906 the table above holds for A4.
int paperTwips(double millimetres) {
    constexpr double TwipsPerPaperMillimetre = 56.71;
    return int(rt::roundHalfEven(millimetres * TwipsPerPaperMillimetre));
}

} // namespace printer
