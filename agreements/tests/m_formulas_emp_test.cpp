/*
 * Drives the window that keeps a company's payroll formulas by typing into its boxes and pressing
 * its buttons, then checks the boxes, the messages shown and the stored table. The tables are
 * filled before the window opens, and each test starts again from the same three formulas and two
 * agreement lines. Leaving the number box brings in a stored formula or starts a blank one;
 * Grabar, Borrar and Escape then act on what the boxes hold. Lookups and the listing grid are
 * modal, so whatever answers them has to be in place before the button is pressed.
 */
#include "agreements/m_formulas_emp.h"

#include "entorno_pactor.h"

#include "store/schema/database_files.h"
#include "testkit/lookup_pick.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"

#include <QTest>

namespace pactor::prueba {
namespace {

const QString SinNumero = "Es preciso introducir el Nº de Formula";
const QString SinDescripcion = "Es preciso introducir la descripción";

// The word is quoted exactly as passed, with its case and blanks, which tells the check made on
// leaving the box ("X") from the one made while typing ("clvxant ").
QString palabraNoPermitida(const QString& palabra) {
    return "La palabra " + palabra +
           " no puede ser introducida como parte de una formula, solo se  permiten los valores ANT, BON, HC, "
           "HTP, IRP, PS, SC, N, LV LS, D, FIN, DVA, DIT  y  valores númericos.";
}

// The company's formulas 01, 03 and 07, and its agreement lines of concepts 001 and 010.
class MFormulasEmpTest : public EntornoPactor {
protected:
    MFormulasEmpTest() {
        tabla(ranuras::FormulasEmp, {{"01", "SALARIO DIARIO", "C001/30"},
                                     {"03", "PLUS DIAS", "C010*LV"},
                                     {"07", "ANTIGUEDAD", "ANT*2"}});
        // Field 4 holds the concept and field 5 its text; the concept lookup shows the two side by
        // side, and field 4 is what ends up after the C in a formula.
        tabla(ranuras::ConEmpresaConceptos, {testkit::rowWith({{0, "0000001"}, {4, "001"}, {5, "S.BASE"}}),
                                             testkit::rowWith({{0, "0000001"}, {4, "010"}, {5, "PLUS"}})});
        v = abre<MFormulasEmp>();
    }
    // The Tab counts as much as the typing: leaving the box pads the number to two digits and
    // fills the other boxes, so "3" ends as 03, PLUS DIAS, C010*LV.
    void numero(const QString& n) {
        testkit::typeInto(*v, 1, n);
        testkit::pressKey(*v, Qt::Key_Tab);
    }
    // The tests pick rows by position, counting on number order: 03 is at index 1, and a new 09
    // comes last.
    std::vector<QStringList> formulas() { return filas(ranuras::FormulasEmp, 3); }
    // The formula's values lookup, the value whose line begins with `valor` chosen (none when empty).
    testkit::LookupList valor(const QString& elegido) {
        return testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 3); }, elegido);
    }

    std::unique_ptr<MFormulasEmp> v;
};

TEST_F(MFormulasEmpTest, TheNumberLeftShowsItsFormulaOrStartsANewOne) {
    EXPECT_TRUE(enfocada(*v, "Text1", 1));
    // The order of the cases matters. The 5 names no formula and must clear what 3 had shown,
    // keeping only its own number; the 0 counts as no number, so nothing of 07 may stay, not even
    // the number box.
    const struct {
        const char* tecleado;
        QStringList muestra;
    } casos[] = {
        {"3", {"03", "PLUS DIAS", "C010*LV"}},
        {"5", {"05", "", ""}},
        {"7", {"07", "ANTIGUEDAD", "ANT*2"}},
        {"0", {"", "", ""}},
    };
    for (const auto& c : casos) {
        numero(c.tecleado);
        EXPECT_EQ(cajas(*v, 3), c.muestra) << c.tecleado;
    }
    // Browsing in number order, from a number that names no formula too.
    numero("4");
    // 04 is not stored, so Siguiente goes to the next higher number that is: 07, as the 05 typed
    // above was never saved.
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(cajas(*v, 3), QStringList({"07", "ANTIGUEDAD", "ANT*2"}));
    // Inicio shows 01, the lowest number; Anterior has nothing before it and leaves 01 on show.
    testkit::press(*v, "Inicio");
    testkit::press(*v, "Anterior");
    EXPECT_EQ(testkit::boxText(*v, 1), "01");
}

TEST_F(MFormulasEmpTest, SavesANumberWithItsDescriptionAndClearsTheWindow) {
    const struct {
        const char* numero;
        const char* descripcion;
        const char* formula;
        QString aviso;
        // Index of the Text1 box that must have the focus after Grabar: 1 after a save, ready for
        // the next number, otherwise the box whose value is missing.
        int enfoca;
    } casos[] = {
        {"5", "NUEVA", "", {}, 1},
        {"3", "PLUS LABORABLES", "C010*LS", {}, 1},
        {"", "SIN NUMERO", "N", SinNumero, 1},
        {"9", "", "N", SinDescripcion, 2},
    };
    for (const auto& c : casos) {
        // Messages pile up over the cases, so each case looks only at those added after this
        // count.
        const qsizetype antes = mensajes.prompts().size();
        numero(c.numero);
        testkit::typeInto(*v, 2, c.descripcion);
        testkit::typeInto(*v, 3, c.formula);
        testkit::press(*v, "Grabar");
        EXPECT_EQ(mensajes.prompts().mid(antes), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso})
            << c.numero;
        EXPECT_TRUE(enfocada(*v, "Text1", c.enfoca)) << c.numero;
        if (c.aviso.isEmpty()) {
            EXPECT_EQ(cajas(*v, 3), QStringList({"", "", ""})) << c.numero;
        }
    }
    // Four rows come out of four attempts on three formulas: 05 is added with an empty formula, 03
    // is overwritten in place instead of being stored twice, and the two refused cases leave
    // nothing behind.
    EXPECT_EQ(formulas(), std::vector<QStringList>({{"01", "SALARIO DIARIO", "C001/30"},
                                                    {"03", "PLUS LABORABLES", "C010*LS"},
                                                    {"05", "NUEVA", ""},
                                                    {"07", "ANTIGUEDAD", "ANT*2"}}));
}

// Escape leaves the formula box first: the formula saved is upper-cased and checked, as the payroll
// calculation reads it.
TEST_F(MFormulasEmpTest, EscapeSavesTheFormulaAsItsBoxLeavesItAndTheWindowStaysOpen) {
    numero("9");
    testkit::typeInto(*v, 2, "Prima");
    testkit::typeInto(*v, 3, "irp*2");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_EQ(formulas().back(), QStringList({"09", "Prima", "IRP*2"}));
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(cajas(*v, 3), QStringList({"", "", ""}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();

    // The save above emptied the boxes, so this second Escape has nothing to store. The test still
    // owns the window object after it closes, which is why isLoaded can be asked.
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded()) << "without a number and a description Escape closes";
}

TEST_F(MFormulasEmpTest, TheFormulaIsUpperCasedAndCheckedAsItIsLeftAndTypedWordsAsABlankEndsThem) {
    numero("3");
    // C010 and LV pass the check, so the single warning names X. The text stays in the box, only
    // upper-cased.
    testkit::typeInto(*v, 3, "c010*lv*x");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 3), "C010*LV*X");
    // An assertion that stops the test, because the next lines index the list.
    ASSERT_EQ(mensajes.messages().size(), 1);
    EXPECT_EQ(mensajes.messages()[0].prompt, palabraNoPermitida("X"));
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbExclamation);

    // The typed word runs on from the letters typed before, until a blank ends it.
    testkit::typeInto(*v, 3, "ant ");
    // Of c010*lv*x only the letters were gathered, giving clvx; ant and the blank that ends the
    // word join them. The word is still in lower case because capitals come only when the box is
    // left.
    EXPECT_EQ(mensajes.prompts().last(), palabraNoPermitida("clvxant "));
    EXPECT_EQ(testkit::boxText(*v, 3), "ant ") << "the key is typed all the same";
    // The count stays at 2, so neither the blanks typed here nor leaving the box adds a warning;
    // the save below stores the blanks as an empty formula.
    testkit::typeInto(*v, 3, "   ");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts().size(), 2) << "a blank formula is not checked";
    testkit::press(*v, "Grabar");
    EXPECT_EQ(formulas()[1], QStringList({"03", "PLUS DIAS", ""})) << "the check only warns";
}

TEST_F(MFormulasEmpTest, TheValuesLookupAppendsAValueAndAConceptLineAfterC) {
    numero("7");
    // Both lists, one after the other: the concept list's line is the stand-in user's first one.
    const testkit::LookupList listas = valor("C    - Convenio");
    // The title is that of the second list, while the lines of both are kept in the order shown:
    // 15 values first, then the concepts from index 15 on.
    EXPECT_EQ(listas.title, "Consulta de Convenio Empresa Conceptos");
    EXPECT_EQ(listas.lines.mid(15), QStringList({"001  S.BASE  ", "010  PLUS    "}));
    EXPECT_EQ(listas.lines.first(15),
              QStringList({"ANT  - Antiguedad", "BON  - % bonificación del contrato del trabajador",
                           "HC   - Horas complementarias de la ficha del trabajador",
                           "HTP  - Horas a tiempo parcial de la ficha del trabajador",
                           "IRP  - Porcentaje del I.R.P.F. de la ficha del trabajador",
                           "PS   - Porcentaje de salario de la ficha del trabajador",
                           "SC   - Salario concertado de la ficha del trabajador", "N    - Días naturales",
                           "LV   - Días de lunes a viernes", "LS   - Días de lunes a sábado",
                           "D    - Domingos", "FIN  - Sábados, domingos y festivos",
                           "DVA  - Días de Vacaciones", "DIT  - Días de I.T.", "C    - Convenio"}));
    EXPECT_EQ(testkit::boxText(*v, 3), "ANT*2C001");
    EXPECT_TRUE(enfocada(*v, "Text1", 3));
    // ANT*2 has five characters and C001 four, so the cursor stands at 9, the end of the text,
    // ready for more typing.
    EXPECT_EQ(v->control("Text1", 3).prop("SelStart").toInt(), 9);

    valor("");
    EXPECT_EQ(testkit::boxText(*v, 3), "ANT*2C001") << "no choice appends nothing";
}

// What does not fit in the formula's 40 characters is refused whole, never cut.
TEST_F(MFormulasEmpTest, AValueThatWouldNotFitIsRefusedAndTold) {
    numero("7");
    const QString larga = "C001+C002+C003+C004+C005+C006+C007+C0*";
    // The text has 38 characters: seven groups of five, such as C001+, and then C0*. ANT would
    // make 41, one over the limit.
    testkit::setBox(*v, 3, larga);
    valor("ANT  - Antiguedad");
    EXPECT_EQ(testkit::boxText(*v, 3), larga);
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_EQ(mensajes.prompts()[0], "No cabe nada más en la fórmula: tiene como máximo 40 caracteres.");
    // With 37 characters the letter C alone would fit, but C and a three-digit concept make 41.
    testkit::setBox(*v, 3, larga.left(37));
    valor("C    - Convenio");
    EXPECT_EQ(testkit::boxText(*v, 3), larga.left(37)) << "a C needs room for its concept's number too";
    // These are the same 38 characters that refused ANT; N brings them to 39 and is taken, so the
    // length of the value decides, not that of the text alone.
    testkit::setBox(*v, 3, larga.left(38));
    valor("N    - Días naturales");
    EXPECT_EQ(testkit::boxText(*v, 3), larga.left(38) + "N");
}

TEST_F(MFormulasEmpTest, DeletesAStoredNumberAndTellsOneNotStored) {
    numero("3");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(formulas().size(), 2u);
    EXPECT_EQ(cajas(*v, 3), QStringList({"", "", ""}));
    numero("3");
    testkit::press(*v, "Borrar");
    // This is the only message of both presses: deleting a stored formula neither asks for
    // confirmation nor reports anything.
    EXPECT_EQ(mensajes.prompts(), QStringList({"No existe el Registro que se pretende borrar"}));
}

// A save the database refuses shows the error and keeps what was typed, to be saved again.
TEST_F(MFormulasEmpTest, AFailedSaveKeepsWhatWasTyped) {
    numero("9");
    testkit::typeInto(*v, 2, "PRIMA");
    testkit::typeInto(*v, 3, "C001*2");
    const store::Tabla tablaEditable = estado().tabla(ranuras::FormulasEmp);
    // A snapshot recordset cannot be written to, so with one in the slot the save fails at the
    // table while the window itself behaves as usual.
    estado().tabla(ranuras::FormulasEmp) =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company))
            ->OpenRecordset("SELECT * FROM FormulasEmp", dao::dbOpenSnapshot);
    testkit::press(*v, "Grabar");
    // Only the number of messages is checked, not the wording of the database error.
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(cajas(*v, 3), QStringList({"09", "PRIMA", "C001*2"}));

    // Nothing is typed again before the second Grabar, so the row stored shows that the boxes had
    // kept all three values.
    estado().tabla(ranuras::FormulasEmp) = tablaEditable;
    testkit::press(*v, "Grabar");
    EXPECT_EQ(formulas().back(), QStringList({"09", "PRIMA", "C001*2"}));
}

TEST_F(MFormulasEmpTest, ListsEveryFormulaOfTheCompany) {
    // The listing table starts with a row of some other listing; the exact comparison further down
    // fails if that row is still there.
    testkit::putTable(estado(), ranuras::ListadosNOM, {{"00001", "BASES DE OTRO LISTADO"}});
    QStringList vistas;
    {
        // The braces end this handler before the second one is set up for the empty table.
        forms::InterceptModal grid([&](forms::Ventana& w) {
            vistas << w.Name();
            const auto& rejilla = w.get<forms::DataGrid>("DBGrid1");
            EXPECT_EQ(rejilla.RowCount(), 3);
            EXPECT_EQ(rejilla.ColumnCaption(0), "Nº de Formula");
            EXPECT_EQ(rejilla.ColumnAlignment(2), 0);
            EXPECT_TRUE(
                w.get<forms::Panel>("Titulo").Caption().startsWith("Listados de Fórmulas por Empresa     "));
            EXPECT_EQ(w.get<forms::OptionButton>("Nombre").Caption(), "Ordenado por ; Descripción");
            EXPECT_EQ(w.get<forms::OptionButton>("Codigo").Caption(), "Ordenado por ; Nº de Formula");
        });
        testkit::press(*v, "Pendientes");
    }
    EXPECT_EQ(vistas, QStringList({"DbGridListaPen"}));
    EXPECT_EQ(listado(schema::DatabaseKind::Company),
              std::vector<QStringList>({{"01", "SALARIO DIARIO", "C001/30"},
                                        {"03", "PLUS DIAS", "C010*LV"},
                                        {"07", "ANTIGUEDAD", "ANT*2"}}));

    // With no formulas the listing table must still be emptied of the three rows written above,
    // without a message, and vistas must keep just the name added by the first listing.
    tabla(ranuras::FormulasEmp, {});
    forms::InterceptModal ninguna([&](forms::Ventana& w) { vistas << w.Name(); });
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(vistas.size(), 1) << "no formula, no grid";
    EXPECT_TRUE(listado(schema::DatabaseKind::Company).empty());
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace pactor::prueba
