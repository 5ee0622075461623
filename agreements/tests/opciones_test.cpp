/*
 * Checks what PreguntaOpciones returns for each way of leaving its modal prompt. The call does not
 * return while the prompt is open, so a handler set beforehand acts inside it.
 */
#include "agreements/opciones.h"

#include "entorno_pactor.h"

#include "platform/forms/modal.h"

#include <QTest>

namespace pactor::prueba {
namespace {

TEST_F(EntornoPactor, OpcionesAnswersByTheButtonPressedAndThreeWhenClosed) {
    const struct {
        const char* accion; // the button pressed, or how the prompt is closed
        // Closing without a button gives 3, the same as Cancelar. The first such case follows an
        // answer of 1, so a leftover answer would show.
        const char* respuesta;
    } casos[] = {{"Command2", "1"}, {"cerrar", "3"}, {"Command3", "2"}, {"Command1", "3"}, {"Escape", "3"}};
    for (const auto& c : casos) {
        bool siguioAbierta = false;
        forms::InterceptModal usuario([&](forms::Ventana& w) {
            EXPECT_EQ(w.windowTitle(), "Pellindo 4.0");
            // The \r characters passed in the call below appear in the label as \n.
            EXPECT_EQ(w.control("Label1").prop("Caption").toString(), "Ya existe.\n\n¿Desea Sobreescribir?");
            EXPECT_EQ(w.control("Command1").prop("Caption").toString(), "Cancelar");
            EXPECT_EQ(w.control("Command3").prop("Caption").toString(), "Todos");
            const QString accion = c.accion;
            if (accion == "cerrar") {
                w.close();
            } else if (accion == "Escape") {
                QTest::keyClick(&w, Qt::Key_Escape);
                siguioAbierta = w.isLoaded();
                // Escape leaves the prompt open, so the handler has to close it or the call would
                // go on waiting.
                w.close();
            } else {
                w.control(accion).fire(forms::Evento::Click);
            }
            EXPECT_FALSE(w.isLoaded()) << c.accion;
        });
        EXPECT_EQ(PreguntaOpciones(moduloPactor(), "Pellindo 4.0", "Cancelar", "Si", "Todos",
                                   "Ya existe.\r\r¿Desea Sobreescribir?"),
                  c.respuesta)
            << c.accion;
        if (QString(c.accion) == "Escape") {
            EXPECT_TRUE(siguioAbierta) << "Escape does not close the prompt";
        }
    }
}

} // namespace
} // namespace pactor::prueba
