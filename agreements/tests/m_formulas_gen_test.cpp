/*
 * Exercises the window for the formulas of the general agreements, where agreement and number
 * together identify a formula. Leaving the agreement box pads its key and shows the first formula
 * of that agreement; leaving the number box seeks the number within it, so the tests type the
 * agreement first. The number lookup and the listing follow the agreement on show, whereas the
 * agreement lookup draws on the agreement lines, a separate table.
 */
#include "agreements/m_formulas_gen.h"

#include "entorno_pactor.h"

#include "testkit/lookup_pick.h"

#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"

#include <QTest>

namespace pactor::prueba {
namespace {

const QString SinConvenio = "Es preciso introducir el Nº de Convenio";
const QString SinNumero = "Es preciso introducir el Nº de Fórmula";

// Formulas 01 and 02 of agreement 0000001, 05 of agreement 0000002; the general agreement lines of agreements
// 0000001 METAL (concepts 001 and 010, in two categories) and 0000003 HOSTELERIA, which has no formulas yet.
class MFormulasGENTest : public EntornoPactor {
protected:
    MFormulasGENTest() {
        tabla(ranuras::FormulasGen, {{"0000001", "01", "SALARIO DIARIO", "C001/30"},
                                     {"0000001", "02", "PLUS DIAS", "C010*LV"},
                                     {"0000002", "05", "CINCO", "ANT*5"}});
        // METAL has three lines, with concept 001 in two categories, so that a list of agreements
        // has repeats to fold into one entry.
        tabla(ranuras::ConGeneralConceptos, {linea("0000001", "METAL", "01", "001", "S.BASE"),
                                             linea("0000001", "METAL", "02", "001", "S.BASE"),
                                             linea("0000001", "METAL", "01", "010", "PLUS"),
                                             linea("0000003", "HOSTELERIA", "01", "001", "S.BASE")});
        v = abre<MFormulasGEN>();
    }
    static testkit::Row linea(const char* convenio, const char* nombre, const char* categoria,
                              const char* concepto, const char* texto) {
        return testkit::rowWith({{0, convenio}, {1, nombre}, {2, categoria}, {4, concepto}, {5, texto}});
    }
    // The boxes are 1 agreement, 2 number, 3 description and 4 formula. Leaving box 1 or 2
    // rewrites those after it, so they are filled in that order.
    void caja(int indice, const QString& texto) {
        testkit::typeInto(*v, indice, texto);
        testkit::pressKey(*v, Qt::Key_Tab);
    }
    std::vector<QStringList> formulas() { return filas(ranuras::FormulasGen, 4); }

    std::unique_ptr<MFormulasGEN> v;
};

TEST_F(MFormulasGENTest, TheAgreementShowsItsFirstFormulaAndTheNumberThatFormulaOfIt) {
    EXPECT_TRUE(enfocada(*v, "Text1", 1));
    caja(1, "1");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "01", "SALARIO DIARIO", "C001/30"}));
    caja(2, "2");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "02", "PLUS DIAS", "C010*LV"}));
    caja(2, "9");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "09", "", ""}));
    // Agreement 0000123 has no formula to show, so the number is emptied as well, whereas the
    // unknown number 09 above stayed in its box.
    caja(1, "123");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000123", "", "", ""}));
    caja(1, "");
    EXPECT_EQ(cajas(*v, 4), QStringList({"", "", "", ""})) << "no agreement empties every box";
}

// The number last left is forgotten when the agreement changes: the formula on show is sought again under
// the new agreement, so that another agreement's formula never stays on show under the new key.
TEST_F(MFormulasGENTest, TheNumberIsSoughtAgainUnderAnotherAgreement) {
    caja(1, "1");
    caja(2, "1");
    caja(1, "2");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000002", "05", "CINCO", "ANT*5"}));
    // 1 is also the number last left under agreement 0000001. Were it taken as unchanged, nothing
    // would be sought and CINCO would stay on show beside number 01.
    caja(2, "1");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000002", "01", "", ""}));

    caja(1, "1");
    testkit::typeInto(*v, 2, "1");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "01", "SALARIO DIARIO", "C001/30"}));
    // Fin goes to the last formula of the whole table, 05 of 0000002, so browsing can change the
    // agreement without its box being typed in.
    testkit::press(*v, "Fin");
    testkit::typeInto(*v, 2, "1");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000002", "01", "", ""}))
        << "nor after browsing to another agreement";
}

TEST_F(MFormulasGENTest, SavesAnAgreementAndNumberAndEscapeClosesOnlyOnceSaved) {
    // A number of 0 is refused just like a missing one, and the agreement is asked for before the
    // number.
    const struct {
        const char* convenio;
        const char* numero;
        QString aviso;
    } casos[] = {{"", "3", SinConvenio}, {"1", "0", SinNumero}, {"2", "3", {}}};
    for (const auto& c : casos) {
        const qsizetype antes = mensajes.prompts().size();
        caja(1, c.convenio);
        caja(2, c.numero);
        // The description comes after the number because leaving the number box would clear it.
        testkit::typeInto(*v, 3, "TRES");
        testkit::press(*v, "Grabar");
        EXPECT_EQ(mensajes.prompts().mid(antes), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso})
            << c.convenio;
    }
    // Rows are ordered by agreement and then number: 01 and 02 of 0000001 come first, so the new
    // 03 of 0000002 is at index 2, ahead of 05.
    EXPECT_EQ(formulas()[2], QStringList({"0000002", "03", "TRES", ""})) << "the formula may be empty";

    // A save refused by Escape keeps the window open with what was typed: a negative number keeps its sign
    // in its two characters and has no value.
    caja(1, "2");
    // The box ends up with -0, which counts as 0, so the save is refused with the same message as
    // a number of 0.
    caja(2, "-5");
    testkit::typeInto(*v, 3, "CUATRO");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(mensajes.prompts().last(), SinNumero);
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000002", "-0", "CUATRO", ""}));

    // A new number starts a blank formula, so CUATRO has to be typed again after it. Escape comes
    // while the formula box is still being edited, and ant/2 is stored in capitals.
    testkit::typeInto(*v, 2, "4");
    testkit::typeInto(*v, 3, "CUATRO");
    testkit::typeInto(*v, 4, "ant/2");
    testkit::pressKey(*v, Qt::Key_Escape);
    // Here Escape closes the window after a save, whereas the window of the company's formulas
    // stays open with empty boxes.
    EXPECT_FALSE(v->isLoaded()) << "saved, then closed";
    EXPECT_EQ(formulas()[3], QStringList({"0000002", "04", "CUATRO", "ANT/2"}));
}

TEST_F(MFormulasGENTest, DeletingAFormulaNotStoredSaysNothing) {
    caja(1, "2");
    caja(2, "6");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(formulas().size(), 3u);
    // Only the number is typed: the delete that found nothing left the agreement in its box, or 05
    // could not be found now.
    caja(2, "5");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(formulas().size(), 2u);
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The agreements are those of the agreement lines, whether or not they have formulas yet.
TEST_F(MFormulasGENTest, TheAgreementLookupListsTheAgreementLinesEvenWithoutFormulas) {
    // With no formulas stored, the names listed can come only from the agreement lines.
    tabla(ranuras::FormulasGen, {});
    caja(1, "1");
    // An unsaved description, there to show that choosing another agreement discards it.
    testkit::typeInto(*v, 3, "BORRADA");
    const testkit::LookupList lista =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 1); }, "0000003");
    EXPECT_EQ(lista.title, "Consulta de FormulasGen");
    // The order is by name, HOSTELERIA before METAL, although METAL has the lower number.
    EXPECT_EQ(lista.trimmedLines(), QStringList({"0000003  HOSTELERIA", "0000001  METAL"}));
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000003", "", "", ""}));
    EXPECT_TRUE(enfocada(*v, "Text1", 1));
}

TEST_F(MFormulasGENTest, TheNumberLookupListsTheFormulasOfTheAgreement) {
    caja(1, "1");
    const testkit::LookupList lista = testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 2); }, "02");
    // Ordered by description, which puts 02 before 01; CINCO belongs to agreement 0000002 and is
    // not offered.
    EXPECT_EQ(lista.trimmedLines(), QStringList({"02  PLUS DIAS", "01  SALARIO DIARIO"}));
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "02", "PLUS DIAS", "C010*LV"}));
}

TEST_F(MFormulasGENTest, AfterCTheConceptLinesOfTheAgreementsAreOffered) {
    caja(1, "1");
    caja(2, "1");
    testkit::setBox(*v, 4, "  C001/30+");
    QStringList listas;
    // One handler answers both lists in turn: in the first it selects the C line, in the second
    // concept 010, and Return accepts the choice, after which the second list opens.
    forms::InterceptModal usuario([&](forms::Ventana& w) {
        auto& lista = *dynamic_cast<forms::ListBox*>(w.ActiveControl());
        listas << w.Caption();
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i).startsWith("C    ") || lista.List(i).startsWith("010")) lista.SetListIndex(i);
        QTest::keyClick(&lista, Qt::Key_Return);
    });
    testkit::press(*v, "Image1", 4);
    EXPECT_EQ(listas,
              QStringList({"Consulta de Valores de fórmula Permitidos", "Consulta de ConGeneralConceptos"}));
    EXPECT_EQ(testkit::boxText(*v, 4), "C001/30+C010") << "the blanks at the ends of the formula go";
}

TEST_F(MFormulasGENTest, ListsTheFormulasOfTheAgreementOnShow) {
    QStringList vistas;
    // The handler stays in place to the end of the test, so a grid opened by either of the two
    // later presses would add a second name to vistas.
    forms::InterceptModal grid([&](forms::Ventana& w) {
        vistas << w.Name();
        const auto& rejilla = w.get<forms::DataGrid>("DBGrid1");
        EXPECT_EQ(rejilla.ColumnCaption(0), "Nº de Fórmula");
        EXPECT_EQ(rejilla.ColumnAlignment(2), 1);
        EXPECT_TRUE(
            w.get<forms::Panel>("Titulo").Caption().startsWith("Relación de Fórmulas generales     "));
    });
    caja(1, "1");
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(vistas, QStringList({"DbGridListaPen"}));
    // The agreement is not among the columns listed, as the rows are all of the one on show.
    EXPECT_EQ(
        listado(schema::DatabaseKind::Company),
        std::vector<QStringList>({{"01", "SALARIO DIARIO", "C001/30"}, {"02", "PLUS DIAS", "C010*LV"}}));

    // An agreement without formulas is told, and no grid opens.
    caja(1, "3");
    testkit::press(*v, "Pendientes");
    caja(1, "");
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(vistas.size(), 1);
    // The two refusals have different texts: one for an agreement without formulas, named by its
    // padded key, and one for an empty box.
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"El convenio 0000003 no tiene fórmulas",
                           "Es preciso introducir el Nº de Convenio cuyas fórmulas se listan"}));
}

} // namespace
} // namespace pactor::prueba
