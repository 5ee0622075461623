#include "entorno_convenio.h"

#include "platform/forms/containers.h"
#include "platform/forms/message_box.h"

#include "testkit/window_actions.h"

#include <QTest>

namespace pactor::prueba {
namespace {

// The company window over the general agreements 0000001 and 0000003 (see siembra) and empty company tables.
class MConEmpresaTest : public EntornoConvenio {
protected:
    MConEmpresaTest() {
        siembra(ranuras::ConGeneralConceptos, ranuras::ConGeneralPagas);
        v = abreEmpresa();
    }
    std::vector<QStringList> lineasEmpresa() { return lineasDe(ranuras::ConEmpresaConceptos); }
    void pagina(int p) { v->get<forms::TabControl>("SSTab1").SetTab(p); }

    std::unique_ptr<VentanaConvenio> v;
};

// A company keeps its own copy of a general agreement: a code the general lines lack is refused; lines and
// extras are sought before they are added, so that saving them again changes them in place.
TEST_F(MConEmpresaTest, TheCompanyKeepsItsCopyOfAGeneralAgreement) {
    deja(*v, "Text1", 1, "2");
    EXPECT_EQ(mensajes.prompts(), QStringList{"       No Existe Ese Convenio"});
    EXPECT_EQ(cajas(*v, 4), QStringList({"", "", "", ""}));
    EXPECT_TRUE(enfocada(*v, "Text1", 1));
    pagina(1);
    deja(*v, "Text1", 1, "2");
    EXPECT_EQ(mensajes.prompts().last(), "       Ese Convenio no Existe");
    EXPECT_TRUE(enfocada(*v, "Text1", 1));

    pagina(0);
    deja(*v, "Text1", 1, "1");
    EXPECT_EQ(cajas(*v, 2), QStringList({"0000001", "METAL"})) << "the general agreement's name";
    EXPECT_TRUE(enfocada(*v, "Text1", 3));
    deja(*v, "Text1", 3, "1");
    deja(*v, "Text1", 4, "OFICIAL");
    guardaLinea(*v, "1", "TM", "1300");
    EXPECT_EQ(rejilla(*v).size(), 1u);
    // Saving on page 0 stores the line being edited and closes the category; the focus waits in its empty
    // box and may go back to the agreement.
    deja(*v, "Text2", 1, "1");
    teclea(*v, "Combo1", 1, "TM");
    teclea(*v, "Text2", 3, "1350");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(lineasEmpresa().size(), 1u);
    EXPECT_EQ(lineasEmpresa()[0][20], "1350");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "METAL", "", ""}));
    EXPECT_TRUE(enfocada(*v, "Text1", 3));
    deja(*v, "Text1", 1, "3");
    EXPECT_EQ(cajas(*v, 2), QStringList({"0000003", "HOSTELERIA"}));
    deja(*v, "Text1", 1, "1");
    deja(*v, "Text1", 3, "1");
    EXPECT_EQ(texto(*v, "Text1", 4), "OFICIAL") << "the company's category";

    pagina(1);
    deja(*v, "Text3", 1, "6");
    testkit::press(*v, "Grabar");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(filas(ranuras::ConEmpresaPagas, 2), std::vector<QStringList>({{"0000001", "06"}}));
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "METAL", "01", "OFICIAL"})) << "nothing is cleared";
    EXPECT_EQ(filas(ranuras::ConGeneralPagas, 2).front(), QStringList({"0000001", "06"}));
    EXPECT_EQ(mensajes.prompts().size(), 2);
}

TEST_F(MConEmpresaTest, WithNoGeneralLinesAnyCodeIsTaken) {
    tabla(ranuras::ConGeneralConceptos, {});
    deja(*v, "Text1", 1, "2");
    EXPECT_EQ(texto(*v, "Text1", 1), "0000002");
    EXPECT_TRUE(mensajes.prompts().isEmpty());
}

// The company's own texts: an unfinished type, and the formula question naming the company formulas.
TEST_F(MConEmpresaTest, TheLineEditorSpeaksOfTheCompany) {
    deja(*v, "Text1", 1, "1");
    deja(*v, "Text1", 3, "1");
    deja(*v, "Text2", 1, "1");
    teclea(*v, "Combo1", 1, "v");
    testkit::press(*v, "Command1");
    EXPECT_EQ(mensajes.prompts(), QStringList{"  Tipo Incorrecto"});
    mensajes.answer(forms::vbNo);
    deja(*v, "Combo1", 1, "f");
    EXPECT_EQ(mensajes.prompts().last(), QString(18, u' ') +
                                             "No hay almacenada ninguna fórmula \r\r ¿ Quiere darla de "
                                             "alta en el menu Fórmulas Empresa ?");
    EXPECT_EQ(texto(*v, "Combo1", 1), "TM") << "no company formula: the type becomes TM";
}

// The company's extras boxes: a filled box is selected on entry, so that typing replaces it; a first key
// into an empty day passes its column's rule but not its figure, and sounds; the first seniority row may
// equal the second.
TEST_F(MConEmpresaTest, TheCompanyExtrasBoxesTakeTheirOwnRules) {
    deja(*v, "Text3", 1, "6");
    deja(*v, "Text3", 1, "7");
    EXPECT_EQ(texto(*v, "Text3", 1), "07");
    v->control("Text3", 1).SetFocus();
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "9");
    EXPECT_EQ(texto(*v, "Text3", 1), "9");
    deja(*v, "Text3", 3, "2");
    EXPECT_EQ(texto(*v, "Text3", 3), "02");
    EXPECT_EQ(mensajes.beeps(), 0);
    teclea(*v, "Text3", 3, "x");
    EXPECT_EQ(texto(*v, "Text3", 3), "");
    EXPECT_EQ(mensajes.beeps(), 1);
    deja(*v, "Text3", 67, "5");
    deja(*v, "Text3", 65, "5");
    EXPECT_EQ(texto(*v, "Text3", 65), "05");
    EXPECT_EQ(mensajes.beeps(), 1);
}

} // namespace
} // namespace pactor::prueba
