// The paper listing window opened by the record windows of the further tax forms (stand-ins named as those
// windows): the keys and periods each takes, where the focus goes first, and the boxes it asks for.
#include "entorno_fiscarn.h"
#include "registro_prueba.h"

#include "taxforms/impr_inte.h"

#include "testkit/window_actions.h"

#include "platform/forms/text_box.h"

namespace fiscarn::prueba {
namespace {

class HojasDeOtrosModelos : public EntornoFiscarn {};

// The focused control's name and index, "Text1(5)" or "Impresora".
QString foco(ImprInte& v) {
    const forms::Control* c = v.ActiveControl();
    if (!c) return "<ninguno>";
    return c->Index() < 0 ? c->Name() : QString("%1(%2)").arg(c->Name()).arg(c->Index());
}

// What `teclas` typed one by one into box `caja` leaves there.
QString tecleado(ImprInte& v, int caja, const QString& teclas) {
    testkit::typeInto(v, caja, teclas);
    return testkit::boxText(v, caja);
}

TEST_F(HojasDeOtrosModelos, EachCallerHasItsKeysItsPeriodAndItsFirstFocus) {
    const struct Caso {
        const char* ventana;
        const char *clave, *periodo; // given by the caller
        const char* foco;
        const char *teclasClave, *clave1;
        const char *teclasPeriodo, *periodo1;
    } casos[] = {
        {"M349MA01", "", "", "Text1(5)", "5", "", "0", "0A"},
        {"M349MA01", "2", "", "Text1(6)", "3", "3", "x2", "2T"},
        {"M349MA01", "2", "1T", "Impresora", "a", "", "5", ""},
        {"M193MA01", "", "", "Text1(5)", "b", "B", "d", "D"},
        {"M193MA01", "A", "", "Text1(6)", "d", "", "mx", ""},
        {"M194MA01", "", "", "Text1(6)", "z", "z", "m", "M"},
        {"M415MA01", "", "", "Impresora", "v", "V", "7", "7"},
        {"M415MA01", "", "", "Impresora", "a", "", "x", "x"},
        {"M180MA01", "", "", "Impresora", "23", "", "1", "1"},
        {"M347MA01", "", "", "Impresora", "e", "E", "1", "1"},
        {"M347MA01", "", "", "Impresora", "f", "", "1", "1"},
        {"E347MA01", "", "", "Impresora", "f", "f", "1", "1"},
        {"M347MA02", "", "", "Impresora", "q", "q", "1", "1"},
        {"E347MA02", "", "", "Impresora", "q", "q", "1", "1"},
        {"M190MA01", "", "", "Impresora", "m", "", "1", "1"},
        // No rule: the focus stays where the window engine put it, on the first box.
        {"X999MA01", "", "", "Text1(1)", "q", "q", "1", "1"},
    };
    for (const Caso& c : casos) {
        RegistroPrueba registro(modulo(), c.ventana);
        registro.clave = c.clave;
        registro.periodo = c.periodo;
        registro.abreHojas("00001", [&](ImprInte& v) {
            EXPECT_EQ(foco(v), c.foco) << c.ventana << " " << c.clave << c.periodo;
            EXPECT_EQ(tecleado(v, 5, c.teclasClave), c.clave1) << c.ventana;
            EXPECT_EQ(tecleado(v, 6, c.teclasPeriodo), c.periodo1) << c.ventana;
        });
    }
}

TEST_F(HojasDeOtrosModelos, WithoutAFirstCompanyTheFocusGoesThereAndTheBlankBoxesAreAskedFor) {
    for (const char* ventana : {"M349MA01", "M193MA01", "M194MA01", "M415MA01"}) {
        RegistroPrueba registro(modulo(), ventana);
        registro.abreHojas("", [&](ImprInte& v) { EXPECT_EQ(foco(v), "Text1(1)") << ventana; });
    }
    RegistroPrueba registro(modulo(), "M349MA01");
    registro.abreHojas("00001", [&](ImprInte& v) {
        testkit::press(v, "Impresora");
        EXPECT_EQ(foco(v), "Text1(5)");
        testkit::typeInto(v, 5, "2");
        testkit::press(v, "Impresora");
        EXPECT_EQ(foco(v), "Text1(6)");
    });
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Es preciso especificar Clave", "Es preciso especificar Periodo"}));
    EXPECT_TRUE(impresora->documents().isEmpty());
}

} // namespace
} // namespace fiscarn::prueba
