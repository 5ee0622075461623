#include "contracts/modelo/validador_modelo.h"
#include "contracts/mudral/mcon11.h"
#include "contracts/mudral/modelos_mudral.h"

#include "testkit/printers.h"

#include "platform/forms/layout_file.h"

#include <gtest/gtest.h>

namespace mudral::prueba {
namespace {

TEST(Modelos, EveryModelAgreesWithItsLayoutAndItsTable) {
    for (const ModelSpec* modelo : modelosMudral())
        EXPECT_EQ(faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

forms::ControlSpec& control(forms::Layout& layout, const QString& nombre, int indice) {
    for (forms::ControlSpec& c : layout.controls)
        if (c.name == nombre && c.index == indice) return c;
    throw std::logic_error("no such control");
}

// A slip in a model's data or in its layout is found and named.
TEST(Modelos, TheCheckFindsWhatAModelGotWrong) {
    const struct {
        const char* caso;
        std::function<void(ModelSpec&, forms::Layout&)> estropea;
        const char* falta;
    } casos[] = {
        {"a box more than the layout has", [](ModelSpec& m, forms::Layout&) { m.cajas = 83; },
         "MCON11: Text1(83) is missing"},
        {"a box wider than its field",
         [](ModelSpec& m, forms::Layout&) {
             m.estrechas = {{68, 41}};
         },
         "MCON11: Text1(68) takes 41 characters for campo67 of 40"},
        {"a box kept twice",
         [](ModelSpec& m, forms::Layout&) {
             m.campos = {{1, 40, 0}, {41, 82, 39}};
         },
         "MCON11: Text1(41) shares campo39 with another box"},
        {"nine clause lines", [](ModelSpec& m, forms::Layout&) { m.ultimaClausula = 77; },
         "MCON11: 9 clause lines"},
        {"a fill into the key", [](ModelSpec& m, forms::Layout&) { m.relleno.nombreTrabajador = 2; },
         "MCON11: the payroll records fill Text1(2)"},
        {"pages with a gap", [](ModelSpec& m, forms::Layout&) { m.paginas[1].desde = 33; },
         "MCON11: page 2 does not follow on at box 32"},
        {"a tag with the wrong page",
         [](ModelSpec&, forms::Layout& l) { control(l, "Text1", 40).tag = "3,N1[105,164] "; },
         "MCON11: Text1(40) tag \"3,N1[105,164] \" names page 3 and stands on page 2"},
        {"a tag mistyped",
         [](ModelSpec&, forms::Layout& l) { control(l, "Label1", 30).tag = "1,N1[75,086]"; },
         "MCON11: Label1(30) tag \"1,N1[75,086]\" is no print position"},
        {"a key box tagged",
         [](ModelSpec&, forms::Layout& l) { control(l, "Text1", 2).tag = "1,N1[025,040]"; },
         "MCON11: Text1(2) is tagged \"1,N1[025,040]\" and is never printed"},
        {"a caption untagged", [](ModelSpec&, forms::Layout& l) { control(l, "Label1", 112).tag.clear(); },
         "MCON11: Label1(112) has no tag"},
        {"a box on another page",
         [](ModelSpec&, forms::Layout& l) { control(l, "Text1", 31).parent = "Panel2"; },
         "MCON11: Text1(31) stands outside Panel1"},
        {"a signature caption shown",
         [](ModelSpec&, forms::Layout& l) { control(l, "Label2", 3).props.clear(); },
         "MCON11: Label2(3) a signature caption shown"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ModelSpec modelo = MCON11();
        forms::Layout layout = forms::loadLayout("mcon11");
        c.estropea(modelo, layout);
        EXPECT_TRUE(faltasDelModelo(modelo, layout).contains(c.falta))
            << faltasDelModelo(modelo, layout).join(u'\n').toStdString();
    }
}

} // namespace
} // namespace mudral::prueba
