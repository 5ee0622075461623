#pragma once

#include <QColor>
#include <cstdint>

namespace forms {

// Positions and sizes are in twips, as the windows were designed: 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;

int twipsToPixels(double twips);
inline int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Colours as the original wrote them, &H00BBGGRR; a value with the top bit set names a system colour
// (&H800000nn, nn the system colour index), which becomes its current value from the palette.
QColor colorFromOle(std::uint32_t ole);
std::uint32_t oleFromColor(const QColor& color);

} // namespace forms
