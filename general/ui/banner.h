#pragma once

#include "session/cls_publicidad.h"

#include <QObject>
#include <QRect>
#include <map>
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
    // Each window's own area, kept until the window goes: the component reads the area of the window in
    // front each time it places the banner, so one shared area would put the banner of a closed dialog over
    // the window beneath it.
    std::map<const QWidget*, session::PosicionPublicidad> rectangulos_;
    QObject vigilante_;
};

} // namespace general
