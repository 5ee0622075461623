#pragma once

#include "session/cls_publicidad.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <memory>

class QWidget;

namespace general {

// The advertising banner over a window's banner area while the window is open: the component is created when
// the window places it and told when the window closes; without the component installed the window goes
// without its banner. The component reads the area from here while the window is open.
class Banner {
public:
    // The area in twips.
    void coloca(const QWidget& ventana, const QRect& area);
    void quita(const QWidget& ventana);

private:
    std::shared_ptr<session::ClsPublicidad> publicidad_;
    std::array<std::int32_t, 4> rectangulo_{};
};

} // namespace general
