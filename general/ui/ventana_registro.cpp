/*
 * Saves a window's boxes as one record and decides on closing whether to ask about unsaved
 * changes. Grabar moves the boxes into their fields, calls the subclass's escribe and then marks
 * the boxes as saved. Two snapshots drive the question: alAbrir_, taken after loading, and the
 * mark kept by campos(), renewed by sinCambios. Escape, and closing with changes, first move the
 * focus off the box being edited, so its leave checks run before the save.
 */
#include "general/ui/ventana_registro.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/message_box.h"

#include <QApplication>

namespace general {

VentanaRegistro::VentanaRegistro(const QString& nombre, MarcoEstandar marco, SesionVentanas& sesion,
                                 QString aviso)
    : VentanaCampos(nombre, std::move(marco), sesion), aviso_(std::move(aviso)) {
    on("Grabar", forms::Evento::Click, [this](forms::EventArgs&) { Grabar(); });
}

bool VentanaRegistro::Grabar() {
    compruebaNumeros();
    SetMousePointer(11);
    bool grabado = true;
    try {
        campos().save();
        escribe();
        // Last in the try: when save or escribe raises, the boxes stay marked as changed and
        // closing still asks.
        sinCambios();
    } catch (const rt::Error& error) {
        grabado = false;
        MuestraError(error);
        if (!aviso_.isEmpty()) forms::MsgBox(aviso_);
    }
    SetMousePointer(0);
    return grabado;
}

bool VentanaRegistro::camposGrabables() {
    try {
        campos().check();
        return true;
    } catch (const rt::Error& error) {
        MuestraError(error);
        return false;
    }
}

bool VentanaRegistro::GrabarComprobado(const std::function<bool()>& comprueba) {
    if (!dejaCajaActual()) return false;
    SetMousePointer(11);
    QApplication::processEvents();
    bool comprobado = false;
    try {
        comprobado = comprueba();
    } catch (const rt::Error& error) {
        MuestraError(error);
    }
    SetMousePointer(0);
    // The qualified name bypasses virtual dispatch, so an override of Grabar can call
    // GrabarComprobado without calling itself again.
    return comprobado && VentanaRegistro::Grabar();
}

bool VentanaRegistro::dejaCajaActual() {
    forms::Control* actual = ActiveControl();
    if (!actual || !campos().row(*actual)) return true;
    // The click on the save button took the focus first: the box has told its refusal once already.
    if (rechazadaAlGrabar(*actual)) return false;
    control(QStringLiteral("Grabar")).SetFocus();
    // A box that refuses its text takes the focus back, so the same active control means refusal.
    return ActiveControl() != actual;
}

void VentanaRegistro::teclaEscape() {
    if (!dejaCajaActual()) return;
    Grabar();
    Salir();
}

bool VentanaRegistro::hayCambios() const {
    return campos().edited() && campos().shownTexts() != alAbrir_;
}

void VentanaRegistro::sinCambios() {
    campos().markShown();
}

void VentanaRegistro::afterLoad() {
    VentanaCampos::afterLoad();
    alAbrir_ = campos().shownTexts();
    sinCambios();
}

void VentanaRegistro::onUnload(int& cancel) {
    // The box being typed in is left first, as a save leaves it: a key that loads its record is no change.
    if (hayCambios()) dejaCajaActual();
    if (hayCambios()) {
        const int respuesta = forms::MsgBox(QStringLiteral("¿Desea grabar los cambios?"),
                                            forms::vbYesNoCancel + forms::vbQuestion);
        if (respuesta == forms::vbCancel || (respuesta == forms::vbYes && !Grabar())) {
            // Returning here keeps the base class's unload step from running on a window that
            // stays open.
            cancel = 1;
            return;
        }
    }
    VentanaCampos::onUnload(cancel);
}

} // namespace general
