#pragma once

#include "general/ui/ventana_campos.h"

#include <functional>

namespace general {

// A window that keeps a record: the save of its bar's button Grabar, Escape saving and then closing, and the
// question whether to save changes left unsaved when the window closes.
class VentanaRegistro : public VentanaCampos {
    Q_OBJECT
public:
    // `aviso`: what the window says, after the error box, when its record could not be written (nothing more
    // when empty).
    VentanaRegistro(const QString& nombre, MarcoEstandar marco, SesionVentanas& sesion,
                    QString aviso = QStringLiteral("Error Grabación"));

    // The tax and social-security numbers judged, then the hourglass, the boxes into their fields and the
    // window's write step (GrabarRegistro of the windows that keep one record); when any of it fails, the error
    // box, then the window's warning, and false.
    virtual bool Grabar();

    // Whether the boxes hold changes not saved: they differ both from the record last shown or saved and from
    // the window as it opened (a window emptied again holds nothing to save).
    bool hayCambios() const;

protected:
    // The save of a window that checks its boxes before writing them: the box being edited is left first (one
    // that refuses its text keeps the focus and nothing is saved), then `comprueba` runs under the hourglass
    // (an error goes to the error box and refuses), then the record is written as Grabar writes it.
    bool GrabarComprobado(const std::function<bool()>& comprueba);
    // Writes what the boxes were saved into; raises when it cannot.
    virtual void escribe() = 0;
    // Whether the save would take the figures the boxes hold: false once the box it would refuse is told (the
    // error box) and has the focus. Asked by a step that must not run on what the save would refuse.
    bool camposGrabables();
    // The leave checks of the box being edited, run by sending the focus to the save button; false when the
    // box refused its text and kept the focus.
    bool dejaCajaActual();
    // Escape arrives before the box being edited has been left: its leave checks run first (the focus goes to
    // the save button), and a box that refuses its text keeps the focus and nothing is saved. Otherwise the
    // record is saved and the window closes, saved or not.
    void teclaEscape() override;
    // What the boxes hold now needs no saving: the window closes without the question.
    void sinCambios();
    void afterLoad() override;
    // With changes not saved once the box being edited is left (a key that loads a record changes nothing),
    // "¿Desea grabar los cambios?", "Sí" the default: Yes saves through Grabar and closes only when the
    // record is saved, No closes, Cancel keeps the window open.
    void onUnload(int& cancel) override;

private:
    QString aviso_;
    QStringList alAbrir_;
};

} // namespace general
