#include "ventana_demo.h"

#include "general/ui/bas_general_ventanas.h"

namespace {

using forms::ControlSpec;
using forms::Evento;
using forms::Tipo;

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

const ControlSpec controles[] = {
    {Tipo::Frame, "Frame1", -1, 864, 1884, 8580, 2400, "Datos de la Entidad", {}, "Picture1"},
    {Tipo::Label, "Label1", 1, 336, 504, 2000, 240, "Clave.............:", {}, "Frame1"},
    {Tipo::TextBox, "Text1", 1, 2480, 432, 540, 300, {}, {}, "Frame1", {{"MaxLength", 4}, {"Alignment", 1}}},
    {Tipo::Label, "Label1", 2, 336, 1008, 2000, 240, "Nombre............:", {}, "Frame1"},
    {Tipo::TextBox, "Text1", 2, 2472, 936, 5784, 300, {}, {}, "Frame1", {{"MaxLength", 20}}},
    {Tipo::Label, "Label1", 3, 336, 1512, 2000, 240, "Fecha de alta.....:", {}, "Frame1"},
    {Tipo::TextBox, "Text1", 3, 2472, 1440, 1000, 300, {}, {}, "Frame1", {{"MaxLength", 8}}},
    {Tipo::Label, "Label1", 4, 336, 2016, 2000, 240, "Exento............:", {}, "Frame1"},
    {Tipo::TextBox, "Text1", 4, 2472, 1944, 300, 300, {}, {}, "Frame1", {{"MaxLength", 1}}},
};

} // namespace

VentanaDemo::VentanaDemo() : VentanaEstandar("MDemo", marco) {
    build(controles);
    on("Text1", Evento::KeyPress, [](forms::EventArgs& a) {
        if (a.index == 1) general::FiltraTeclaImporte(a.keyAscii, *a.control);
        if (a.index == 4) general::MarcaCasilla(*a.control), a.keyAscii = 0;
    });
    on("Text1", Evento::GotFocus, [](forms::EventArgs& a) {
        if (a.index == 3) a.control->setProp("Text", general::QuitaBarrasFecha(*a.control));
    });
    on("Text1", Evento::LostFocus, [](forms::EventArgs& a) {
        if (a.index == 3) a.control->setProp("Text", general::ValidaFecha(*a.control));
    });
    for (const char* boton : {"Inicio", "Anterior", "Siguiente", "Fin", "Grabar"})
        on(boton, Evento::Click, [this, boton](forms::EventArgs&) { pulsados.append(boton); });
    on("Salir", Evento::Click, [this](forms::EventArgs&) { Unload(); });
}
