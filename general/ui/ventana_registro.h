#pragma once

#include "general/ui/ventana_campos.h"

#include <functional>

namespace general {

// A window that keeps a record: the save of its bar's button Grabar, and Escape saving and then closing.
class VentanaRegistro : public VentanaCampos {
    Q_OBJECT
public:
    // `aviso`: what the window says, after the error box, when its record could not be written (nothing more
    // when empty).
    VentanaRegistro(const QString& nombre, MarcoEstandar marco, SesionVentanas& sesion,
                    QString aviso = QStringLiteral("Error Grabación"));

    // The hourglass, the boxes into their fields and the window's write step; when any of it fails, the
    // error box, then the window's warning, and false.
    virtual bool Grabar();

protected:
    // The save of a window that checks its boxes before writing them: the box being edited is left first (one
    // that refuses its text keeps the focus and nothing is saved), then `comprueba` runs under the hourglass
    // (an error goes to the error box and refuses), then the record is written as Grabar writes it.
    bool GrabarComprobado(const std::function<bool()>& comprueba);
    // Writes what the boxes were saved into; raises when it cannot.
    virtual void escribe() = 0;
    // The leave checks of the box being edited, run by sending the focus to the save button; false when the
    // box refused its text and kept the focus.
    bool dejaCajaActual();
    // Escape arrives before the box being edited has been left: its leave checks run first (the focus goes to
    // the save button), and a box that refuses its text keeps the focus and nothing is saved. Otherwise the
    // record is saved and the window closes, saved or not.
    void teclaEscape() override;

private:
    QString aviso_;
};

} // namespace general
