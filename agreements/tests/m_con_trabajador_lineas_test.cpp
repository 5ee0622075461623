/*
 * Drives the entry of a single concept line in the employee agreement window, and the grid and
 * tables that line ends up in. After abre() opens the window, clave() usually loads a month and
 * employee, and the test then works the boxes and buttons as a user would. Results are compared in
 * three places: the controls, the prompts gathered in mensajes, and the stored rows read back as
 * text by lineasGuardadas() and pagasGuardadas(). An answer to a question is given before the
 * action that asks it. Failed writes are staged with a FailingTable inside a block, so the retry
 * after the block meets a table that works.
 */
#include "entorno_convenio_trabajador.h"
#include "entorno_pactor.h"

#include "store/schema/campos.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/lists.h"

#include <QTest>

namespace pactor::prueba {
namespace {

namespace cc = campos::ConTrabajadorConceptos;
namespace cp = campos::ConTrabajadorPagas;

// Adds readers for the line entry to the shared fixture; they are static and take the window, so
// they hold no state between calls.
class MConTrabajadorLineasTest : public EntornoConvenioTrabajador {
protected:
    static QString tipo(const forms::Ventana& v) { return v.control("Combo1", 1).prop("Text").toString(); }
    static QString abono(const forms::Ventana& v) { return v.control("Combo1", 2).prop("Text").toString(); }
    // Only the value 1 counts as ticked; any other value reads as false.
    static bool marca(const forms::Ventana& v, int m) {
        return v.get<forms::CheckBox>("Check1", m).Value() == 1;
    }
    // A concept number typed and left for the next box.
    static void numero(forms::Ventana& v, const QString& n) {
        escribe(v, "Text2", 1, n);
        // The move is part of the step: the callers read the padded number and the concept's text
        // only after the box has been left.
        enfoca(v, "Text2", 2);
    }
    // A stored line reads as month, employee, situation, concept, kind and amount, so this
    // substring keeps the March lines of employee 00001 in situation 001.
    QStringList deAna() const { return lineasGuardadas().filter("03 00001 001"); }
};

// The number typed brings its concept's text and, when the month has that line, the line itself.
TEST_F(MConTrabajadorLineasTest, TheConceptNumberFindsItsConceptAndItsLine) {
    auto v = abre();
    clave(*v, "3", "1");
    numero(*v, "4");
    EXPECT_EQ(entrada(*v, 1), "004");
    EXPECT_EQ(entrada(*v, 2), "PL.TRANS");
    EXPECT_EQ(tipo(*v), "L");
    EXPECT_EQ(entrada(*v, 3), "500");
    EXPECT_TRUE(marca(*v, 1));
    EXPECT_FALSE(marca(*v, 10));
    EXPECT_EQ(marcadas(*v), QStringList({"004"}));

    numero(*v, "20");
    EXPECT_EQ(entrada(*v, 2), "DIETAS");
    EXPECT_EQ(tipo(*v), "");
    EXPECT_EQ(entrada(*v, 3), "");
    EXPECT_FALSE(marca(*v, 1));
    EXPECT_EQ(v->ActiveControl(), &v->control("Combo1", 1)) << "a new line goes on with its kind";

    // Zero counts as no number: the box goes back to a single space, the text empties and nothing
    // is asked.
    numero(*v, "0");
    EXPECT_EQ(entrada(*v, 1), " ");
    EXPECT_EQ(entrada(*v, 2), "");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();

    // The answer has to be in place first, because the question comes up inside numero(), as the
    // box is left.
    mensajes.answer(forms::vbNo);
    numero(*v, "99");
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"                                ¡¡¡ Concepto inexistente !!! \r\r ¿ "
                           "Quiere darlo de alta en el menu Conceptos Nómina ?"}));
    EXPECT_EQ(entrada(*v, 1), "099") << "No keeps the number";
}

// The kind box builds its codes key by key; the A/D box takes one letter, A or D.
TEST_F(MConTrabajadorLineasTest, TheKindAndADBoxesTakeOnlyTheirCodes) {
    auto v = abre();
    // Refused keys drop out and the rest stay: "xt" leaves T, "lvs" leaves LV. In the A/D box a
    // valid letter replaces the one there, so "da" goes from A to D and back to A.
    const struct {
        int lista;
        const char* tecleado;
        const char* queda;
    } casos[] = {{1, "fin", "FIN"}, {1, "var", "VAR"}, {1, "xt", "T"}, {1, "nd", "N"},
                 {1, "lvs", "LV"},  {2, "d", "D"},     {2, "x", "A"},  {2, "da", "A"}};
    for (const auto& c : casos) {
        // The empty write is there to bring the focus to the box; the keys below go to whatever
        // control is active.
        escribe(*v, "Combo1", c.lista, QString());
        // The A/D box starts at A, so "d" has something to change and the refused "x" something to
        // leave alone.
        v->control("Combo1", c.lista).setProp("Text", c.lista == 2 ? "A" : "");
        QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), c.tecleado);
        EXPECT_EQ(v->control("Combo1", c.lista).prop("Text").toString(), c.queda) << c.tecleado;
    }
    // The count covers all eight rows: four keys are refused in them, yet together they add only
    // ten beeps.
    EXPECT_EQ(mensajes.beeps(), 10) << "the refused x";
}

// The amount takes a number only: its keys go through the amount filter.
TEST_F(MConTrabajadorLineasTest, TheAmountTakesANumber) {
    auto v = abre();
    // The sign and the letters are dropped, the point becomes the decimal comma, and the last 5 is
    // refused because 12,50 already has two decimals.
    escribe(*v, "Text2", 3, "-12a.5x05");
    EXPECT_EQ(entrada(*v, 3), "12,50");
}

// "Guardar Linea" stores the line at once, merged into the grid at its place, and makes the month's extras
// record when it has none; a line of the same number is replaced.
TEST_F(MConTrabajadorLineasTest, SavingALineStoresItAndMergesItIntoTheGrid) {
    auto v = abre();
    clave(*v, "3", "2");
    numero(*v, "2");
    v->control("Combo1", 1).setProp("Text", "FI");
    v->get<forms::CheckBox>("Check1", 7).SetValue(1);
    escribe(*v, "Text2", 3, "2500");
    testkit::press(*v, "Command1");
    EXPECT_EQ(lineas(*v), QStringList({"001", "002", "004"}));
    // A reference to the live grid, so the reads after the second save see the changed rows.
    const auto& g = v->get<forms::FlexGrid>("Grid1");
    EXPECT_EQ(g.TextMatrix(2, 2), "PL.CONV.");
    EXPECT_EQ(g.TextMatrix(2, 11), "X");
    EXPECT_EQ(g.TextMatrix(2, 17), "2500");
    EXPECT_EQ(entrada(*v, 1), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text2", 1));
    EXPECT_TRUE(lineasGuardadas().contains("03 00002 001 002 FI 2500"));
    // The two spaces at the end are the separators of two empty fields: the record is made with
    // its key and no seniority figures.
    EXPECT_TRUE(pagasGuardadas().contains("03 00002 001  ")) << "the month's extras record, made";

    numero(*v, "4");
    escribe(*v, "Text2", 3, "650");
    testkit::press(*v, "Command1");
    EXPECT_EQ(lineas(*v), QStringList({"001", "002", "004"}));
    EXPECT_EQ(g.TextMatrix(3, 17), "650");
    EXPECT_EQ(lineasGuardadas().filter("03 00002").size(), 3);
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Each row breaks one rule and expects one notice, the focus on the box at fault and nothing
// stored. The "VA" row shows why the kind is checked again here: the key filter lets it stand on
// the way to "VAR", but it is no complete code.
TEST_F(MConTrabajadorLineasTest, ALineIsCheckedBeforeItIsStored) {
    auto v = abre();
    const struct {
        QStringList clave;
        const char* numero;
        const char* tipo;
        const char* aviso;
        const char* foco;
        int indice;
    } casos[] = {
        {{" ", "00001", "001"}, "004", "L", "Es preciso introducir el Mes", "Text1", 1},
        {{"03", "", "001"}, "004", "L", "Es preciso introducir el Trabajador", "Text1", 2},
        {{"03", "00001", "001"}, "004", "VA", "                 Tipo Incorrecto", "Combo1", 1},
        {{"03", "00001", " "}, "004", "L", "Es preciso introducir la Situación", "Text1", 3},
        {{"03", "00001", "001"}, " ", "L", "Es preciso introducir el Número de Concepto", "Text2", 1},
    };
    for (const auto& c : casos) {
        // The focus goes to the button before the boxes are set, so the values are put in while
        // none of those boxes is the active one.
        enfoca(*v, "Command1", -1);
        for (int caja = 1; caja <= 3; ++caja) v->control("Text1", caja).setProp("Text", c.clave[caja - 1]);
        v->control("Text2", 1).setProp("Text", c.numero);
        v->control("Combo1", 1).setProp("Text", c.tipo);
        // Prompts pile up over the whole test; the count taken here lets mid() pick out those of
        // this row.
        const qsizetype antes = mensajes.prompts().size();
        testkit::press(*v, "Command1");
        EXPECT_EQ(mensajes.prompts().mid(antes), QStringList({c.aviso})) << c.aviso;
        EXPECT_EQ(v->ActiveControl(), &v->control(c.foco, c.indice)) << c.aviso;
    }
    EXPECT_EQ(tipo(*v), "L");
    EXPECT_EQ(deAna(), QStringList({"03 00001 001 001 TM 120000", "03 00001 001 004 L 500"}));
}

// A plain click marks its line alone and loads it; with Ctrl held, one more; Delete takes the marked lines.
TEST_F(MConTrabajadorLineasTest, TheGridMarksLinesAndDeleteTakesThem) {
    auto v = abre();
    clave(*v, "3", "2");
    pulsa(*v, 2);
    EXPECT_EQ(marcadas(*v), QStringList({"004"}));
    EXPECT_EQ(entrada(*v, 1), "004");
    EXPECT_EQ(entrada(*v, 3), "500");
    // A second plain click on the only marked line takes its mark off.
    pulsa(*v, 2);
    EXPECT_EQ(marcadas(*v), QStringList());
    pulsa(*v, 1);
    pulsa(*v, 2, true);
    EXPECT_EQ(marcadas(*v), QStringList({"001", "004"}));
    pulsa(*v, 1, true);
    EXPECT_EQ(marcadas(*v), QStringList({"004"}));
    // Marks 001 again, so that both lines are up for deletion in the failing try.
    pulsa(*v, 1, true);

    // One line that cannot go keeps them all.
    {
        testkit::FailingTable falla(anio(), "ConTrabajadorConceptos", "DELETE", "OLD.campo3 = '004'");
        enfoca(*v, "Grid1", -1);
        testkit::pressKey(*v, Qt::Key_Delete);
    }
    // An ASSERT, because the next line indexes the second prompt and must not run when there are
    // fewer.
    ASSERT_EQ(mensajes.prompts().size(), 2);
    EXPECT_EQ(mensajes.prompts()[1], "No se ha borrado nada: las líneas siguen como estaban.");
    EXPECT_EQ(lineasGuardadas().filter("03 00002").size(), 2);
    EXPECT_TRUE(v->isVisible());

    // No line is clicked again: the marks outlive the failed try, and the same key now removes
    // both.
    enfoca(*v, "Grid1", -1);
    testkit::pressKey(*v, Qt::Key_Delete);
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_TRUE(lineasGuardadas().filter("03 00002").isEmpty());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text2", 2));
}

// The number in the entry picks the line to delete. The steps go from no match, to one of two
// lines, to the last one, since only the last also clears the situation box.
TEST_F(MConTrabajadorLineasTest, DeletingALineFromTheEntry) {
    auto v = abre();
    clave(*v, "3", "2");
    numero(*v, "9");
    testkit::press(*v, "Command2");
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"})) << "a number without a line deletes nothing";
    numero(*v, "4");
    testkit::press(*v, "Command2");
    EXPECT_EQ(lineas(*v), QStringList({"001"}));
    EXPECT_EQ(testkit::boxText(*v, 3), "001");
    numero(*v, "1");
    testkit::press(*v, "Command2");
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_EQ(testkit::boxText(*v, 3), "") << "the month's last line takes the situation with it";
    EXPECT_TRUE(lineasGuardadas().filter("03 00002").isEmpty());
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The save with a line in the entry: over its number's line without a question, or a new one once the user
// agrees; the month's extras record is made in either case, and the window emptied.
TEST_F(MConTrabajadorLineasTest, SavingWithALineInTheEntry) {
    auto v = abre();
    // The order of the rows matters. Number 9 is answered No, then refused for its kind, so it is
    // still new in the last row and is asked about once more before it is stored.
    const struct {
        const char* numero;
        const char* tipo;
        int respuesta; // 0: no question
        QStringList avisos;
        const char* guardada;
        bool vacia;
    } casos[] = {
        {"4", "LV", 0, {}, "03 00002 001 004 LV 700", true},
        {"9", "FI", forms::vbNo, {"      ¿Quiere grabar la linea activa?"}, nullptr, true},
        {"9",
         "VA",
         forms::vbYes,
         {"      ¿Quiere grabar la linea activa?", "                 Tipo Incorrecto"},
         nullptr,
         false},
        {"9", "FI", forms::vbYes, {"      ¿Quiere grabar la linea activa?"}, "03 00002 001 009 FI 700", true},
    };
    for (const auto& c : casos) {
        clave(*v, "3", "2");
        numero(*v, c.numero);
        v->control("Combo1", 1).setProp("Text", c.tipo);
        escribe(*v, "Text2", 3, "700");
        if (c.respuesta) mensajes.answer(c.respuesta);
        const qsizetype antes = mensajes.prompts().size();
        testkit::press(*v, "Grabar");
        EXPECT_EQ(mensajes.prompts().mid(antes), c.avisos) << c.numero << c.tipo;
        if (c.guardada) {
            EXPECT_TRUE(lineasGuardadas().contains(c.guardada)) << c.guardada;
        }
        EXPECT_EQ(testkit::boxText(*v, 1).isEmpty(), c.vacia) << c.numero << c.tipo;
        EXPECT_TRUE(pagasGuardadas().contains("03 00002 001  ")) << c.numero << c.tipo;
    }
    EXPECT_EQ(lineasGuardadas().filter("03 00002").size(), 3);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 3));
}

// With the entry empty the grid is the month: its lines and the extras boxes replace what is stored, all of
// it or, when a write fails, none of it, the window keeping the month to save again.
TEST_F(MConTrabajadorLineasTest, SavingTheWholeMonthIsOneWrite) {
    auto v = abre();
    clave(*v, "3", "1");
    escribe(*v, "Text3", 66, "45");
    enfoca(*v, "Text3", 67);
    // The save depends on the tab in front. The concept tab must be back, or the extras record
    // alone would be written.
    v->get<forms::TabControl>("SSTab1").SetTab(0);
    const QStringList lineasAntes = lineasGuardadas();
    const QStringList pagasAntes = pagasGuardadas();
    {
        // The extras insert fails, so the comparison with the lists taken above shows that neither
        // the lines nor the old extras record were lost on the way.
        testkit::FailingTable falla(anio(), "ConTrabajadorPagas", "INSERT");
        testkit::press(*v, "Grabar");
    }
    ASSERT_EQ(mensajes.prompts().size(), 2);
    EXPECT_EQ(mensajes.prompts()[1], "No se ha grabado nada: el convenio del trabajador queda como estaba.");
    EXPECT_EQ(lineasGuardadas(), lineasAntes);
    EXPECT_EQ(pagasGuardadas(), pagasAntes);
    EXPECT_EQ(cajas(*v, 3), QStringList({"03", "00001", "001"}));
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));

    testkit::press(*v, "Grabar");
    EXPECT_EQ(lineasGuardadas(), lineasAntes) << "the grid's blank rows are no lines";
    // The retry stores the 45 still held in the box in place of the 30 stored before, without its
    // being typed again.
    EXPECT_EQ(pagasGuardadas(), QStringList({"03 00001 001 03 45"}));
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    EXPECT_EQ(lineas(*v), QStringList());
}

} // namespace
} // namespace pactor::prueba
