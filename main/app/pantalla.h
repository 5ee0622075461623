#pragma once

#include "platform/runtime/error.h"

#include <QString>

namespace app {

// What the menu handlers and the start-up ask of the main window, so that they run without it in tests.
class Pantalla {
public:
    virtual ~Pantalla() = default;
    // A message box with the application title; returns the button chosen.
    virtual int mensaje(const QString& texto, int estilo) = 0;
    // The standard error box: number, two blanks and text.
    virtual void muestraError(const rt::Error& error) = 0;
    // Queues one keystroke request for the main window.
    virtual void enviaTeclas(const QString& teclas) = 0;
    virtual void punteroReloj(bool reloj) = 0;
    virtual void habilitaVentana(bool habilitada) = 0;
};

} // namespace app
