/*
 * Tests the functions that take the text of a chosen lookup line and put its code into the
 * window's Text1 boxes. The fixture provides the window and one seeded row in each of two tables.
 * Within a test the steps share the same boxes and the same list of prompts, so each expectation
 * includes what earlier steps left behind.
 */
#include "agreements/asigna_consultas.h"

#include "entorno_pactor.h"

#include "platform/forms/ventana.h"

namespace pactor::prueba {
namespace {

// An agreement window's boxes Text1(1) to Text1(3), over the general agreement lines of agreement 0000001
// (category 01) and the employee agreement lines of March for worker 00007, situation 002.
class AsignaConsultasTest : public EntornoPactor {
protected:
    AsignaConsultasTest() {
        for (int i = 1; i <= 3; ++i)
            ventana.add(
                {.tipo = forms::Tipo::TextBox, .name = "Text1", .index = i, .width = 900, .height = 300});
        tabla(ranuras::ConGeneralConceptos,
              {testkit::rowWith({{0, "0000001"}, {1, "METAL"}, {2, "01"}, {4, "001"}})});
        tabla(ranuras::ConTrabajadorConceptos, {{"03", "00007", "002", "001"}});
    }
    // Fills the boxes; it hides the namespace function of the same name, which reads them, so the
    // tests call that one with its full qualification.
    void cajas(const QString& a, const QString& b, const QString& c) {
        ventana.control("Text1", 1).setProp("Text", a);
        ventana.control("Text1", 2).setProp("Text", b);
        ventana.control("Text1", 3).setProp("Text", c);
    }

    forms::Ventana ventana{"MConGeneral"};
};

TEST_F(AsignaConsultasTest, TheCodeOfTheLineChosenGoesIntoTheBoxes) {
    // The name is padded to 15 characters and two blanks follow, so the code starts after 17
    // characters.
    const QString categoria = QString("OFICIAL").leftJustified(15) + "  02";
    cajas("0000009", "", "");
    AsignaCategoria(ventana, estado(), ranuras::ConGeneralConceptos, categoria);
    EXPECT_EQ(pactor::prueba::cajas(ventana, 3), QStringList({"0000009", "", "02"}))
        << "whether or not the agreement has that category";

    // The situation's code stands between the date and the description, and it replaces the
    // category code in the same third box.
    AsignaSituacionLaboral(ventana, estado(), ranuras::ConTrabajadorConceptos, "01/03/01  003  Jornada");
    EXPECT_EQ(pactor::prueba::cajas(ventana, 3), QStringList({"0000009", "", "003"}));

    // Here the name takes 25 characters before the two blanks. Box 3 keeps 003, as choosing an
    // agreement changes only the first two.
    const QString convenio = QString("METAL").leftJustified(25) + "  0000001";
    AsignaConvenio(ventana, estado(), ranuras::ConGeneralConceptos, convenio);
    EXPECT_EQ(pactor::prueba::cajas(ventana, 3), QStringList({"0000001", "METAL", "003"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty());

    // An empty table takes nothing.
    tabla(ranuras::ConGeneralConceptos, {});
    // Keeps the 17 characters before the code and swaps 02 for 05; box 3 must still read 003.
    AsignaCategoria(ventana, estado(), ranuras::ConGeneralConceptos, categoria.left(17) + "05");
    EXPECT_EQ(testkit::boxText(ventana, 3), "003");
}

TEST_F(AsignaConsultasTest, AnAgreementNotOnFileIsToldAndAnErrorGoesToTheErrorBox) {
    cajas("0000001", "METAL", "01");
    AsignaConvenio(ventana, estado(), ranuras::ConGeneralConceptos,
                   QString("OTRO").leftJustified(25) + "  0000002");
    EXPECT_EQ(mensajes.prompts(), QStringList({"No existe ninguna línea del convenio 0000002."}));
    // The refused agreement leaves all three boxes as they were.
    EXPECT_EQ(pactor::prueba::cajas(ventana, 3), QStringList({"0000001", "METAL", "01"}));

    // Leaves the slot without a recordset, so the next call fails and its error must arrive as a
    // prompt instead of escaping.
    estado().tabla(ranuras::ConEmpresaConceptos).reset();
    AsignaConvenio(ventana, estado(), ranuras::ConEmpresaConceptos,
                   QString("OTRO").leftJustified(25) + "  0000002");
    AsignaCategoria(ventana, estado(), 501, "x");
    // The earlier notice is still first in the list, so the two errors are at positions 1 and 2.
    // The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(mensajes.prompts().size(), 3);
    EXPECT_TRUE(mensajes.prompts()[1].startsWith("91  ")) << mensajes.prompts()[1].toStdString();
    EXPECT_TRUE(mensajes.prompts()[2].startsWith("9  ")) << mensajes.prompts()[2].toStdString();
}

} // namespace
} // namespace pactor::prueba
