/*
 * Stamps the time of the user's last activity into the shared state by filtering the events that
 * reach the application object, and passes each one on. The flag instalada_ keeps a second start
 * from installing the filter twice.
 */
#include "advertising/publicidad/escucha_actividad.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace publicidad {

void EscuchaActividad::IniciaEscucha() {
    if (instalada_ || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(this);
    instalada_ = true;
}

void EscuchaActividad::FinalizaEscucha() {
    if (!instalada_) return;
    // The application object may already be gone at shutdown; the flag is cleared all the same, so
    // a later start can install the filter again.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    instalada_ = false;
}

// The object is never looked at: the filter sees the events of every object, the web engine's too.
bool EscuchaActividad::eventFilter(QObject* objeto, QEvent* suceso) {
    switch (suceso->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        if (static_cast<QMouseEvent*>(suceso)->button() == Qt::LeftButton)
            estado_.UltimaActividad = estado_.reloj();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        estado_.UltimaActividad = estado_.reloj();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, suceso);
}

} // namespace publicidad
