#pragma once

#include "advertising/core/estado_publicidad.h"

#include <QObject>

namespace publicidad {

// The user's activity as the banner rotation reads it: a filter on the application's events that stamps
// UltimaActividad at each press of the left button, in a window's client area or on its frame, and at each
// key event (pressed, repeated or released). It swallows and changes nothing. One filter for the program: a
// second IniciaEscucha keeps it, FinalizaEscucha removes it.
class EscuchaActividad : public QObject {
    Q_OBJECT
public:
    explicit EscuchaActividad(EstadoPublicidad& estado) : estado_(estado) {}

    // IniciaEscucha and FinalizaEscucha: the filter in the place of the mouse and keyboard hooks.
    void IniciaEscucha();
    void FinalizaEscucha();
    bool Instalada() const { return instalada_; }

protected:
    // EscuchaRaton and EscuchaTeclado: the hooks' stamp of the user's activity.
    bool eventFilter(QObject* objeto, QEvent* suceso) override;

private:
    EstadoPublicidad& estado_;
    bool instalada_ = false;
};

} // namespace publicidad
