#include "advertising/instalador/c_logo.h"

namespace publicidad {
namespace {

// The window engine's system colour of button faces.
constexpr std::int32_t ColorCaraBoton = std::int32_t(0x8000000F);

} // namespace

cLogo::cLogo() {
    SetCaptionPlacement(CaptionPlacement::LowerLeft);
    SetStartColor(0);
    SetEndColor(ColorCaraBoton);
}

} // namespace publicidad
