/*
 * Builds a window from a text layout, wraps it in a ModeloVentana, then changes some controls and
 * reads the model back. The model is made before the changes, so the expectations hold only if it
 * looks at the live controls and keeps no copy from its construction.
 */
#include "contracts/impr_contrato/modelo_ventana.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout_file.h"
#include "platform/forms/ventana.h"

#include <gtest/gtest.h>

namespace mudral {
namespace {

// The printers read a window's arrays by name in any case, each member as it stands when asked.
TEST(ModeloVentana, ReadsTheArraysOfAWindowAsTheyStand) {
    forms::Ventana ventana(QStringLiteral("MFINIQUITO"));
    ventana.build(
        forms::parseLayout(
            "Label Label1(1) 0 0 2000 300 Caption=\"FINIQUITO\" Tag=\"1,N1[080,050] \" FontName=\"Arial\" "
            "FontSize=10.5 FontBold=true Alignment=1\n"
            "TextBox text1(1) 0 400 2000 300 Tag=\"1,N1[060,076] R\" MaxLength=12\n"
            "TextBox text1(2) 0 800 2000 300\n"
            "OptionButton option2(0) 0 1200 2000 300\n"
            "CheckBox Check1(6) 0 1600 2000 300\n",
            "modelo_ventana")
            .controls);
    const ModeloVentana modelo(ventana);
    // The layout spells this array text1 and the lookup asks for Text1, so a difference in case is
    // covered here too.
    ventana.control("Text1", 1).setProp("Text", "Alfa, S.L.");
    ventana.get<forms::OptionButton>("option2", 0).SetValue(true);
    ventana.get<forms::CheckBox>("Check1", 6).SetValue(2);

    EXPECT_EQ(modelo.Name(), "MFINIQUITO");
    EXPECT_EQ(modelo.Count(Matriz::Text1), 2);
    // An array the window lacks counts 0 members.
    EXPECT_EQ(modelo.Count(Matriz::Label2), 0);
    const std::optional<ControlContrato> rotulo = modelo.Control(Matriz::Label1, 1);
    ASSERT_TRUE(rotulo);
    EXPECT_EQ(rotulo->texto, "FINIQUITO");
    EXPECT_EQ(rotulo->tag, "1,N1[080,050] ");
    EXPECT_EQ(rotulo->fuente, (printer::Font{"Arial", 10.5, true}));
    EXPECT_EQ(rotulo->alineacion, 1);
    const std::optional<ControlContrato> caja = modelo.Control(Matriz::Text1, 1);
    ASSERT_TRUE(caja);
    EXPECT_EQ(caja->texto, "Alfa, S.L.");
    EXPECT_EQ(caja->maxLength, 12);
    // The option button's true reads back as 1, while the check box keeps its own number: 2 stays
    // 2.
    EXPECT_EQ(modelo.Control(Matriz::option2, 0)->valor, 1);
    EXPECT_EQ(modelo.Control(Matriz::Check1, 6)->valor, 2);
    EXPECT_FALSE(modelo.Control(Matriz::Text1, 3)) << "a member the window lacks";
    EXPECT_FALSE(modelo.Control(Matriz::Text4, 1));
}

} // namespace
} // namespace mudral
