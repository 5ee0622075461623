/*
 * Converts twips to whole pixels, and packed colour numbers to QColor and back, looking system
 * colour indexes up in the application palette at the time of the call.
 */
#include "platform/forms/units.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace forms {
namespace {

QColor systemColor(std::uint32_t index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5:
        return palette.color(QPalette::Base); // window background
    case 8:
        return palette.color(QPalette::Text); // window text
    case 13:
        return palette.color(QPalette::Highlight); // highlight
    case 14:
        return palette.color(QPalette::HighlightedText); // highlight text
    case 16:
        return palette.color(QPalette::Mid); // button shadow
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18:
        return palette.color(QPalette::ButtonText); // button text
    case 20:
        return palette.color(QPalette::Light); // button highlight
    case 24:
        return palette.color(QPalette::ToolTipBase); // tooltip background
    case 23:
        return palette.color(QPalette::ToolTipText); // tooltip text
    default:
        return palette.color(QPalette::Button); // button face and the rest
    }
}

} // namespace

int twipsToPixels(double twips) {
    // Rounds to the nearest pixel: 22 twips give 1, 23 give 2 and -23 give -2.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QColor colorFromOle(std::uint32_t ole) {
    // Only the low byte picks the system colour; the bits between it and the top one are ignored.
    if (ole & 0x80000000u) return systemColor(ole & 0xFFu);
    // Red is the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(static_cast<int>(ole & 0xFFu), static_cast<int>((ole >> 8) & 0xFFu),
                  static_cast<int>((ole >> 16) & 0xFFu));
}

std::uint32_t oleFromColor(const QColor& color) {
    // Alpha is dropped, and the result is plain RGB even for a colour that came from a system
    // index.
    return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8 |
           static_cast<std::uint32_t>(color.blue()) << 16;
}

} // namespace forms
