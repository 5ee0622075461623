#include "documents/escrivo/mfiniquito.h"
#include "documents/escrivo/mnotifin.h"

#include "entorno_escrivo.h"

#include "testkit/window_actions.h"

#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"

namespace escrivo::prueba {
namespace {

class MarcoTest : public EntornoEscrivo {
protected:
    static int arriba(const forms::Ventana& v) { return v.control("Panel3d1").Top(); }
};

// Both documents open as tall as the screen with the page at its top, the focus in the worker box and the
// bar's save, clear, delete, print and exit buttons with their tooltips.
TEST_F(MarcoTest, TheDocumentsOpenOnTheDocumentFrame) {
    const struct {
        const char* boton;
        const char* ayuda;
    } botones[] = {{"Grabar", " Graba los datos del modelo "},
                   {"Cancela", " Cancela las modificaciones "},
                   {"Borrar", " Borra el periodo seleccionado "},
                   {"Impresora", " Impresión del modelo "},
                   {"Salir", " Salir sin grabar los cambios "}};
    for (const mudral::ModelSpec* modelo : {&MNOTIFIN(), &MFINIQUITO()}) {
        SCOPED_TRACE(modelo->nombre);
        auto v = abre(*modelo);
        EXPECT_EQ(v->Width(), 9600);
        EXPECT_EQ(v->Height(), forms::ScreenHeight());
        EXPECT_EQ(v->HelpContextID(), 60002);
        EXPECT_TRUE(enfocada(*v, 1));
        EXPECT_EQ(arriba(*v), 0);
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        EXPECT_EQ(barra.Min(), 200);
        EXPECT_EQ(barra.Max(), -(15000 - (forms::ScreenHeight() - 400) + 150));
        EXPECT_EQ(v->findControl("cmdClausulas"), nullptr);
        EXPECT_FALSE(v->control("Text1", 3).Visible());
        for (const auto& b : botones) {
            forms::Control& boton = v->control(b.boton);
            boton.fire(forms::Evento::MouseMove);
            EXPECT_EQ(boton.ToolTipText(), b.ayuda) << b.boton;
        }
    }
}

// The hidden box 3 takes today's date whenever a box takes the focus; entering the first box glides the
// page up in steps of the model's length, the last one short of the top when a step does not land on it.
TEST_F(MarcoTest, TheFirstBoxGlidesThePageUpInTheModelsStepsShortOfTheTop) {
    const struct {
        int paso;
        int queda;
    } casos[] = {{250, -43}, {89, 114}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paso);
        mudral::ModelSpec modelo = MNOTIFIN();
        modelo.pasoDesplazamiento = c.paso;
        auto v = abre(modelo);
        v->control("Text1", 3).setProp("Text", QString());
        testkit::enterBox(*v, 13);
        EXPECT_EQ(testkit::boxText(*v, 3), "20/03/01");
        v->get<forms::ScrollBar>("VScroll1").SetValue(-1043);
        testkit::enterBox(*v, 1);
        EXPECT_EQ(arriba(*v), c.queda);
    }
}

// A box above the view comes down to 200 twips below the window's top edge.
TEST_F(MarcoTest, ABoxAboveTheViewComesDownIntoIt) {
    auto v = abre(MNOTIFIN());
    auto& barra = v->get<forms::ScrollBar>("VScroll1");
    barra.SetValue(barra.Max());
    testkit::enterBox(*v, 4);
    EXPECT_EQ(arriba(*v), 200 - v->PosicionCampo(4));
}

// A box written in light grey takes no key at all; any other box takes what is typed.
TEST_F(MarcoTest, ReadOnlyBoxesTakeNoKey) {
    auto v = abre(MNOTIFIN());
    v->control("Text1", 15).SetForeColor(0xC0C0C0);
    testkit::typeInto(*v, 15, "abc");
    EXPECT_EQ(testkit::boxText(*v, 15), "");
    testkit::typeInto(*v, 11, "abril");
    EXPECT_EQ(testkit::boxText(*v, 11), "abril");
}

} // namespace
} // namespace escrivo::prueba
