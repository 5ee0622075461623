/*
 * Tests how boxes take dates, amounts and marks, how an error is worded for the user, and how
 * buttons get their tool tips. The CajaFecha fixture calls the date functions directly on a bare
 * window, while CamposDemo works on the demonstration window, so that the handlers of its own
 * boxes run. In both, a ScriptedMessages object collects the messages and beeps, which the tests
 * then compare with what the user should have been told.
 */
#include "ventana_demo.h"

#include "general/ui/bas_general_ventanas.h"
#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/text_box.h"
#include "testkit/printers.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Shown = forms::ScriptedMessages::Shown;

// A shown window with a date box and another box to hold the focus.
class CajaFecha : public ::testing::Test {
protected:
    forms::ApplicationTitleScope titulo{"Pellindo Orvik"};
    // Declared before the window and so destroyed after it: the recorder is in place for the
    // window's whole life.
    forms::ScriptedMessages mensajes;
    forms::Ventana ventana{"MFecha"};
    forms::Control* otra = nullptr;
    forms::Control* fecha = nullptr;

    void SetUp() override {
        otra = &ventana.add({forms::Tipo::TextBox, "Text1", 1, 100, 100, 1000, 300});
        fecha = &ventana.add({forms::Tipo::TextBox, "Text1", 2, 100, 500, 1000, 300});
        ventana.Show();
        // The focus starts away from the date box, so finding it there later shows that the
        // function under test moved it.
        otra->SetFocus();
    }
};

// The digits are taken as a number, whose last four are month and year: "31011" is day 3, month
// 10, year 11, and "050301" leaves "50301" in the box. Refusals come in three forms: a day that
// its month lacks (29 February in 01, though not in 00), a month of zero ("30011"), and too many
// digits ("1503011"). The last two also beep.
TEST_F(CajaFecha, ValidaFechaReadsDDMMAAAndRefusesWhatIsNoDate) {
    const QString formato = "Formato de fecha Incorrecto, Introducir [DDMMAA]";
    const struct {
        const char* tecleado;
        const char* resultado;
        const char* cajaDespues; // the box before the caller puts the result into it
        QList<Shown> avisos;
        int pitidos;
    } cases[] = {
        {"050301", "05/03/01", "50301", {}, 0},
        {"010201", "01/02/01", "10201", {}, 0},
        {"290200", "29/02/00", "290200", {}, 0},
        {"31011", "03/10/11", "31011", {}, 0},
        {"", "", "", {}, 0},
        // Nothing was kept as the box was entered: the text typed stays to be mended.
        {"290201", "", "290201", {{"  Fecha incorrecta", forms::vbOKOnly, "Pellindo Orvik"}}, 0},
        {"999999", "", "999999", {{"  Fecha incorrecta", forms::vbOKOnly, "Pellindo Orvik"}}, 0},
        {"30011", "", "30011", {{"3/00/11 ,Fecha Incorrecta", forms::vbExclamation, "Atención"}}, 1},
        {"1503011", "", "1503011", {{formato, forms::vbExclamation, "Atención"}}, 1},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so that messages and beeps are counted for that case
        // alone.
        forms::ScriptedMessages propios;
        otra->SetFocus();
        fecha->setProp("Text", QString(c.tecleado));
        EXPECT_EQ(general::ValidaFecha(*fecha), c.resultado) << c.tecleado;
        EXPECT_EQ(fecha->prop("Text").toString(), c.cajaDespues) << c.tecleado;
        EXPECT_EQ(propios.messages(), c.avisos) << c.tecleado;
        EXPECT_EQ(propios.beeps(), c.pitidos) << c.tecleado;
        // An empty result alone does not mean a refusal: a blank box also gives one, but passes
        // without a message and without taking the focus.
        const bool rechazada = QString(c.resultado).isEmpty() && !QString(c.tecleado).isEmpty();
        EXPECT_EQ(ventana.ActiveControl(), rechazada ? fecha : otra) << c.tecleado;
    }

    // A date refused puts back what the box held as it was entered.
    for (const char* tecleado : {"310270", "30011", "1503011"}) {
        forms::ScriptedMessages propios;
        fecha->setProp("Text", QStringLiteral("150370"));
        // The text must be remembered before it is overwritten below, since this is what
        // ValidaFecha puts back on a refusal.
        general::RecuerdaFecha(*fecha);
        otra->SetFocus();
        fecha->setProp("Text", QString(tecleado));
        EXPECT_EQ(general::ValidaFecha(*fecha), "") << tecleado;
        EXPECT_EQ(fecha->prop("Text").toString(), "150370") << tecleado;
        EXPECT_EQ(ventana.ActiveControl(), fecha) << tecleado;
    }
}

TEST(MuestraError, ShowsTheNumberTwoBlanksAndTheTextUnderTheApplicationTitle) {
    forms::ApplicationTitleScope titulo("Pellindo Orvik");
    forms::ScriptedMessages mensajes;
    general::MuestraError(53);
    // This error brings its own text, with the table name already filled in, so the prompt has to
    // use that text; the number alone could not supply 'Centros'.
    general::MuestraError(rt::Error(3011, rt::errorText(3011, {"Centros"})));
    ASSERT_EQ(mensajes.messages().size(), 2);
    EXPECT_EQ(mensajes.messages()[0], (Shown{"53  " + rt::errorText(53), forms::vbOKOnly, "Pellindo Orvik"}));
    EXPECT_TRUE(mensajes.messages()[1].prompt.startsWith("3011  "));
    EXPECT_TRUE(mensajes.messages()[1].prompt.contains("'Centros'"));
}

// The demonstration window's boxes pass their keys through the general module as the data windows do.
class CamposDemo : public ::testing::Test {
protected:
    forms::ScriptedMessages mensajes;
    VentanaDemo ventana;

    void SetUp() override { ventana.Show(); }
    // Types through key events rather than by setting the text, so that the box's handlers can
    // refuse or change each key, and returns what the box holds afterwards.
    QString escribe(int indice, const QString& teclas) {
        forms::Control& caja = ventana.control("Text1", indice);
        caja.SetFocus();
        QTest::keyClicks(caja.widget(), teclas);
        return caja.prop("Text").toString();
    }
};

TEST_F(CamposDemo, AmountBoxTakesOnlyItsFigure) {
    // The point is turned into the decimal comma. The three keys refused are the letter, the
    // second comma and the minus sign that does not come first.
    EXPECT_EQ(escribe(1, "-1.5a,-"), "-1,5");
    EXPECT_EQ(mensajes.beeps(), 3) << "each key refused sounds";
}

TEST_F(CamposDemo, MarkBoxTogglesWithAnyKey) {
    EXPECT_EQ(escribe(4, " "), "X");
    // This call relies on the X left by the one before: the same kind of key that sets the mark
    // clears it.
    EXPECT_EQ(escribe(4, "a"), "");
}

TEST_F(CamposDemo, DateBoxIsEditedWithoutSlashesAndShownWithThem) {
    forms::Control& fecha = ventana.control("Text1", 3);
    fecha.setProp("Text", QString("05/03/01"));
    fecha.SetFocus();
    EXPECT_EQ(fecha.prop("Text").toString(), "050301");
    // Moving the focus to another box is what makes the date box validate its text and put the
    // slashes back.
    ventana.control("Text1", 2).SetFocus();
    EXPECT_EQ(fecha.prop("Text").toString(), "05/03/01");
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

TEST_F(CamposDemo, AsignaToolTipTakesTheCallersTextOrTheStandardOne) {
    const struct {
        const char* boton;
        const char* texto;
        const char* toolTip;
    } cases[] = {
        {"Grabar", "", " Graba los datos del modelo "},
        {"Borrar", "", " Borra el periodo seleccionado "},
        {"Grabar", " Graba entidad ", " Graba entidad "},
        {"Salir", "", " Salir sin grabar los cambios "},
    };
    for (const auto& c : cases) {
        forms::Control& boton = ventana.control(c.boton);
        // `y` is set by the call: for a button it comes back as the button's Top, so it starts
        // from a different value here.
        float y = 0;
        general::AsignaToolTip(c.texto, y, boton, ventana);
        EXPECT_EQ(boton.ToolTipText(), c.toolTip) << c.boton;
        EXPECT_FLOAT_EQ(y, float(boton.Top())) << c.boton;
    }
    forms::Control& etiqueta = ventana.control("Label1", 1);
    etiqueta.SetToolTipText("propio");
    // An arbitrary value that must survive: for a label with no text given, neither `y` nor the
    // label's own tool tip changes.
    float y = 77;
    general::AsignaToolTip("", y, etiqueta, ventana);
    EXPECT_EQ(etiqueta.ToolTipText(), "propio");
    EXPECT_FLOAT_EQ(y, 77);
}

} // namespace
