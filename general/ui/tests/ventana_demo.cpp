/*
 * Sets up a test window on the standard frame: the constructor builds its boxes and hangs key,
 * focus and click handlers on them. Presses of five bar buttons are appended to `pulsados` in the
 * order they happen.
 */
#include "ventana_demo.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/text_box.h"

namespace {

using forms::Evento;

const general::MarcoEstandar marco{
    "Ventana de demostración",
    {{"Grabar", " Graba entidad "},
     {"Cancela"},
     {"Borrar", " Borra entidad "},
     {"Pendientes"},
     {"Calculadora"},
     {"Inicio", " Registro inicial "},
     {"Anterior", " Registro anterior "},
     {"Siguiente", " Registro siguiente "},
     {"Fin", " Registro Final "},
     {"Impresora"},
     {"Salir"}},
};

} // namespace

VentanaDemo::VentanaDemo() : VentanaEstandar("MDemo", marco) {
    build(QStringLiteral("ventana_demo"));
    get<forms::TextBox>(QStringLiteral("Text1"), 1).SetFigure(general::ImporteConSigno);
    on("Text1", Evento::KeyPress, [](forms::EventArgs& a) {
        // Zeroing keyAscii swallows the key, so the typed character does not also go into the mark
        // box.
        if (a.index == 4) general::MarcaCasilla(*a.control), a.keyAscii = 0;
    });
    on("Text1", Evento::GotFocus, [](forms::EventArgs& a) {
        if (a.index == 3) a.control->setProp("Text", general::QuitaBarrasFecha(*a.control));
    });
    on("Text1", Evento::LostFocus, [](forms::EventArgs& a) {
        if (a.index == 3) a.control->setProp("Text", general::ValidaFecha(*a.control));
    });
    // Capturing `boton` by value gives each handler its own pointer to a string literal, which
    // outlives the loop.
    for (const char* boton : {"Inicio", "Anterior", "Siguiente", "Fin", "Grabar"})
        on(boton, Evento::Click, [this, boton](forms::EventArgs&) { pulsados.append(boton); });
    on("Salir", Evento::Click, [this](forms::EventArgs&) { Unload(); });
}
