/*
 * Drives the variable-concept incident window as a user would, by keys, clicks and the clipboard,
 * and checks the box texts, the focus, the messages and the rows left in the TIncidenciasVar slot.
 * Each test opens its own window with abre(); clave() then types a whole key, and the leave checks
 * fill the other boxes. A stored row reads in box order, so its column 6 is the amount of box 7.
 * Prompts are read from the fixture's mensajes, or from a ScriptedMessages of the test's own where
 * a loop needs the count to start again from zero.
 */
#include "employees/incidencias_ventanas/m_incidencias_var.h"

#include "entorno_incidencias.h"

#include "testkit/lookup_pick.h"

#include "platform/forms/layout_check.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace obrant::prueba {
namespace {

using testkit::LookupList;
using testkit::pickFromLookup;

class MIncidenciasVarTest : public EntornoIncidencias {
protected:
    // Shown before it is handed back, so that a test can ask at once for the focus and the box
    // texts. The caller owns the window, which ends with the pointer.
    std::unique_ptr<MIncidenciasVar> abre(const QString& trabajador = {}, const QString& situacion = {}) {
        auto v = std::make_unique<MIncidenciasVar>(sesion, trabajador, situacion);
        v->Show();
        return v;
    }
    // The key typed box by box, each left with Tab.
    void clave(MIncidenciasVar& v, const QString& mes, const QString& trabajador, const QString& situacion,
               const QString& concepto) {
        // Boxes 3 and 6 are left out because the window fills them with the names. The month has
        // to come first: typed after the worker, it would empty the boxes that follow it.
        const std::pair<int, QString> cajas[] = {{1, mes}, {2, trabajador}, {4, situacion}, {5, concepto}};
        for (const auto& [indice, valor] : cajas) {
            testkit::typeInto(v, indice, valor);
            testkit::pressKey(v, Qt::Key_Tab);
        }
    }
};

TEST_F(MIncidenciasVarTest, AConceptOfTheMonthIsEnteredChangedAndDeleted) {
    auto v = abre();
    EXPECT_TRUE(enfocada(*v, "Text1", 1)) << "the window opens on the month";
    // The leave check pads what was typed: "3" becomes "03" and "7" becomes "00007". Leaving the
    // worker box also brings the name and proposes a situation.
    testkit::typeInto(*v, 1, "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::typeInto(*v, 2, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 1), "03");
    EXPECT_EQ(testkit::boxText(*v, 2), "00007");
    EXPECT_EQ(testkit::boxText(*v, 3), "PEREZ GOMEZ, ANA");
    EXPECT_EQ(testkit::boxText(*v, 4), "002") << "the situation that began last";
    // The proposed situation is accepted as it stands; this Tab only carries the focus on to the
    // concept.
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::typeInto(*v, 5, "4");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 5), "004");
    EXPECT_EQ(testkit::boxText(*v, 6), "PLUS");
    EXPECT_EQ(testkit::boxText(*v, 7), "") << "the first incident of the year gets no amount proposed";
    EXPECT_TRUE(enfocada(*v, "Text1", 7));
    // Typed into whatever widget has the focus, which also proves that box 7 takes keys without a
    // click. The decimal point ends up as a comma: 20.5 is stored as 20,5.
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "20.5");
    testkit::typeInto(*v, 8, "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_TRUE(enfocada(*v, "Grabar")) << "the units hand the focus to the save";
    testkit::press(*v, "Grabar");
    // Neither the leave checks nor the save may have asked or told anything up to here.
    EXPECT_EQ(mensajes.prompts(), QStringList());
    const QStringList plus{"03", "00007", "PEREZ GOMEZ, ANA", "002", "004", "PLUS", "20,5", "3"};
    EXPECT_EQ(filas(ranuras::TIncidenciasVar), std::vector<QStringList>({plus}));
    EXPECT_EQ(testkit::boxText(*v, 1), "03") << "the month stays for the next incident";
    // Boxes 2 to 8 are emptied by a save; a delete, further down, empties box 1 as well.
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(testkit::boxText(*v, i), "") << i;
    EXPECT_TRUE(enfocada(*v, "Text1", 1));

    // Another concept: the line's amount is proposed now, and with it the focus goes to the units.
    clave(*v, "03", "7", "002", "10");
    EXPECT_EQ(testkit::boxText(*v, 6), "HORAS");
    EXPECT_EQ(testkit::boxText(*v, 7), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 7)) << "without an amount the focus goes on to it";
    // Only the concept is retyped. The key becomes 03, 00007, 002, 004, that of the row saved
    // above, so its amount and units come back.
    testkit::typeInto(*v, 5, "4");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 7), "20,5") << "a stored key shows its incident";
    EXPECT_EQ(testkit::boxText(*v, 8), "3");

    // Changed: a new amount and no units.
    testkit::typeInto(*v, 7, "18");
    testkit::typeInto(*v, 8, "");
    testkit::press(*v, "Grabar");
    // The key is unchanged, so the save rewrites the row instead of adding a second one. The
    // amount stays "18", with no decimals added, and the blank units are stored blank.
    const QStringList cambiada{"03", "00007", "PEREZ GOMEZ, ANA", "002", "004", "PLUS", "18", ""};
    EXPECT_EQ(filas(ranuras::TIncidenciasVar), std::vector<QStringList>({cambiada}));

    // Deleted: a key without a row is told; with one, it goes without a question.
    clave(*v, "03", "7", "002", "10");
    // Concept 010 was never saved for this key, so the delete finds nothing and the row of concept
    // 004 must survive it.
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts(), QStringList({"No existe el Registro que se pretende borrar"}));
    EXPECT_EQ(filas(ranuras::TIncidenciasVar).size(), 1u);
    clave(*v, "03", "7", "002", "4");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(filas(ranuras::TIncidenciasVar), std::vector<QStringList>());
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(testkit::boxText(*v, i), "") << "a delete clears every box " << i;
}

// An amount takes one decimal comma and two decimals at most: typed after the stored amount, 50,00 finds no
// room and the stored amount stays, also when Escape saves; typed over it, it takes its place.
// The stored amount is entered by Tab from the key: what is typed or pasted over it is the amount stored at
// Escape. Keys it refuses sound, and the amount they leave is told before anything is stored: it is stored
// once the user keeps it.
TEST_F(MIncidenciasVarTest, WhatIsTypedOverTheAmountIsTheAmountStoredOrTheUserIsTold) {
    // With this row in place, typing its key brings 100,00 into the amount box, the starting point
    // of every case below.
    sesion.putTable(ranuras::TIncidenciasVar,
                    {{"03", "00007", "PEREZ GOMEZ, ANA", "002", "004", "PLUS", "100,00", "1"}});
    // The window's question word for word; %1 stands for the amount the box was left with.
    const QString queda =
        QStringLiteral("No se ha admitido todo lo tecleado: la casilla admite una cifra sin "
                       "signo, con dos decimales como mucho, y se ha quedado en «%1». ¿La "
                       "deja así?");
    auto v = abre();
    // Typing and pasting are refused differently. Typed keys are refused one at a time: "1e1"
    // loses the e and leaves 11, "-8" loses the sign and leaves 8. A paste is taken or refused as
    // a whole, so the same "-8" from the clipboard leaves 100,00. Blanks around a pasted figure do
    // no harm: " 7,50 " gives 7,50.
    const struct {
        bool alFinal;         // End pressed before typing
        const char* tecleado; // keys, or what Ctrl+V pastes after "^"
        const char* guardado;
        QString dicho; // what Escape asks first, and keeps the amount unstored for until the user keeps it
    } casos[] = {
        {false, "50,00", "50,00", {}},
        {false, "5", "5", {}},
        {false, "^12,00", "12,00", {}},
        {false, "^ 7,50 ", "7,50", {}},
        // A paste that is no figure of the box is refused whole, and told.
        {false, "^1.000,50", "100,00", queda.arg("100,00")},
        {false, "^-8", "100,00", queda.arg("100,00")},
        {false, "^1e1", "100,00", queda.arg("100,00")},
        {false, "-8", "8", queda.arg("8")},
        {false, "1e1", "11", queda.arg("11")},
        {true, "50,00", "100,00", queda.arg("100,00")},
    };
    for (const auto& c : casos) {
        // New for each case, so that the prompts and beeps counted below belong to that case
        // alone.
        forms::ScriptedMessages dichos;
        // The save that ended the previous case emptied the boxes after the month, so the whole
        // key is typed again to bring the row back.
        clave(*v, "03", "7", "002", "4");
        ASSERT_TRUE(enfocada(*v, "Text1", 7)) << c.tecleado;
        ASSERT_EQ(testkit::boxText(*v, 7), "100,00");
        if (c.alFinal) testkit::pressKey(*v, Qt::Key_End);
        const QString tecleado = QString::fromUtf8(c.tecleado);
        if (tecleado.startsWith(u'^')) {
            QApplication::clipboard()->setText(tecleado.mid(1));
            testkit::pressKey(*v, Qt::Key_V, Qt::ControlModifier);
        } else {
            testkit::typeKeys(*v, tecleado);
        }
        testkit::pressKey(*v, Qt::Key_Escape);
        // The first Escape asks and stores nothing, and the focus stays on the amount. The yes is
        // queued before the second Escape, which asks again and then saves.
        if (!c.dicho.isEmpty()) {
            EXPECT_EQ(dichos.prompts(), QStringList{c.dicho}) << c.tecleado;
            EXPECT_GT(dichos.beeps(), 0) << c.tecleado;
            EXPECT_EQ(filas(ranuras::TIncidenciasVar)[0][6], "100,00") << "nothing stored before it is told";
            ASSERT_TRUE(enfocada(*v, "Text1", 7));
            dichos.answer(forms::vbYes);
            testkit::pressKey(*v, Qt::Key_Escape);
        }
        ASSERT_EQ(filas(ranuras::TIncidenciasVar).size(), 1u);
        EXPECT_EQ(filas(ranuras::TIncidenciasVar)[0][6], c.guardado) << c.tecleado;
        // Two prompts for a refused case, one per Escape; none when the box took everything.
        EXPECT_EQ(dichos.prompts().size(), c.dicho.isEmpty() ? 0 : 2) << c.tecleado;
        // Puts 100,00 back, since the window serves the whole list of cases and the next one
        // expects the same stored amount.
        sesion.putTable(ranuras::TIncidenciasVar,
                        {{"03", "00007", "PEREZ GOMEZ, ANA", "002", "004", "PLUS", "100,00", "1"}});
    }
}

TEST_F(MIncidenciasVarTest, TheMonthBoxTakesTheMonthsOnly) {
    // The keys sent, the text in the box before it is left, and the text after the leave check.
    // For "13" the 3 is refused, the box shows "1" and is left as "01"; a lone zero is left as a
    // single blank.
    struct Caso {
        const char* teclas;
        const char* tecleado;
        const char* dejado;
    };
    // A key refused is told as the box is left, which keeps the focus until the user keeps what it took.
    const Caso casos[] = {
        {"13", "1", "01"},  {"12", "12", "12"}, {"07", "07", "07"},
        {"5\b", "5", "05"}, {"0", "0", " "},    {"a2", "2", "02"},
    };
    auto v = abre();
    for (const Caso& c : casos) {
        forms::ScriptedMessages dichos;
        testkit::typeInto(*v, 1, c.teclas);
        EXPECT_EQ(testkit::boxText(*v, 1), c.tecleado) << c.teclas;
        testkit::pressKey(*v, Qt::Key_Tab);
        // A case counts as refused when the box shows something other than the keys sent. "12" is
        // taken whole, so its first Tab already leaves the box without a prompt.
        const bool rechazada = QString::fromUtf8(c.teclas) != QString::fromUtf8(c.tecleado);
        EXPECT_EQ(dichos.prompts().size(), rechazada ? 1 : 0) << c.teclas;
        if (rechazada) {
            EXPECT_EQ(testkit::boxText(*v, 1), c.tecleado) << c.teclas;
            // The answer must be queued before the second Tab, which raises the question again and
            // this time lets the focus go.
            dichos.answer(forms::vbYes);
            testkit::pressKey(*v, Qt::Key_Tab);
        }
        EXPECT_EQ(testkit::boxText(*v, 1), c.dejado) << c.teclas;
    }
}

TEST_F(MIncidenciasVarTest, TheKeyIsCheckedBoxByBoxAndAtTheSave) {
    auto v = abre();
    // With every box blank the worker is the one asked for; the month is named only once there is
    // a worker. The rest of the test goes on to the situation and then the concept.
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir el Nº del Trabajador");
    testkit::typeInto(*v, 2, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 4), "002");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir el Mes");
    EXPECT_TRUE(enfocada(*v, "Text1", 1));

    // The month typed after the worker empties the rest.
    testkit::typeInto(*v, 1, "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 2), "");

    // Worker 00007 has no situation 003. The refusal empties the box and keeps the focus there, so
    // the next digits can go straight to the focused widget.
    testkit::typeInto(*v, 2, "7");
    testkit::typeInto(*v, 4, "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts().last(), "No existe esa situación para ese trabajador");
    EXPECT_EQ(testkit::boxText(*v, 4), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 4));
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts().count("No existe esa situación para ese trabajador"), 2)
        << "the number refused is checked again";
    // The box is blank by now, and this Tab leaves it without a number; it falls to the save to
    // name the situation as missing.
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir la Situación");

    // The worker does have situation 001, but concept 004 does not belong to it: the concept is
    // emptied, and the save then asks for it.
    clave(*v, "03", "7", "1", "4");
    EXPECT_EQ(mensajes.prompts().last(),
              "No existe concepto para esa situación, de ese trabajador, en ese mes");
    EXPECT_EQ(testkit::boxText(*v, 5), "");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir el Concepto");
    // None of the refused saves above may have written a row.
    EXPECT_EQ(filas(ranuras::TIncidenciasVar), std::vector<QStringList>());

    // Called without rows, this leaves the worker's concepts empty, and the same check then gives
    // a different message: no agreement at all, rather than no such concept.
    sesion.putTable(ranuras::ConTrabajadorConceptos);
    clave(*v, "03", "7", "2", "4");
    EXPECT_EQ(mensajes.prompts().last(), "No hay ningún convenio para esta situación");
}

TEST_F(MIncidenciasVarTest, TheLookupsFillTheWorkerTheSituationAndTheConcept) {
    auto v = abre();
    testkit::typeInto(*v, 1, "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    // The focus stands on the worker box after the Tab, so F2 opens the list of workers. Choosing
    // one has the same effect as typing the number: name and situation follow.
    LookupList lista = pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "00007");
    EXPECT_EQ(lista.title, "Consulta de Trabajadores");
    EXPECT_EQ(testkit::boxText(*v, 2), "00007");
    EXPECT_EQ(testkit::boxText(*v, 3), "PEREZ GOMEZ, ANA");
    EXPECT_EQ(testkit::boxText(*v, 4), "002") << "the situation with the highest number";

    // This list is opened with the right button and the one of concepts, below, with the left.
    lista = pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 4).widget(), Qt::RightButton); },
                           "PRIMERA");
    EXPECT_EQ(lista.title, "Consulta de Situación de Trabajadores");
    EXPECT_EQ(lista.lines.size(), 2);
    EXPECT_EQ(lista.lines[0].size(), 35);
    EXPECT_EQ(testkit::boxText(*v, 4), "001");

    // Back to situation 002, because the concepts offered depend on the situation: 001 has no
    // concept 004.
    testkit::typeInto(*v, 4, "2");
    testkit::pressKey(*v, Qt::Key_Tab);
    lista =
        pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 5).widget(), Qt::LeftButton); }, "HORAS");
    EXPECT_EQ(lista.title, "Consulta de conceptos de Trabajador");
    // In order of name, not of number: HORAS, 010, comes before PLUS, 004.
    EXPECT_EQ(lista.lines, QStringList({"HORAS     010", "PLUS      004"}));
    EXPECT_EQ(testkit::boxText(*v, 5), "010");
    // Taken from the list, the name keeps its column's width of eight characters; a typed concept
    // shows "HORAS" without the blanks.
    EXPECT_EQ(testkit::boxText(*v, 6), "HORAS   ");
}

TEST_F(MIncidenciasVarTest, TheWindowOpensOnTheWorkerAndSituationHandedOverAndPagesTheMonths) {
    // The blanks around the two codes handed over must not reach the boxes.
    auto v = abre(" 00008 ", "001 ");
    EXPECT_EQ(testkit::boxText(*v, 2), "00008");
    EXPECT_EQ(testkit::boxText(*v, 4), "001");
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    EXPECT_EQ(v->windowTitle(), "Incidencias Conceptos Variables");
    EXPECT_EQ(v->HelpContextID(), 30003);
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());

    // April is put in before March on purpose: only paging by the index, and not by the order of
    // entry, shows March first.
    sesion.putTable(ranuras::TIncidenciasVar,
                    {{"04", "00007", rt::Null, "002", "004", "PLUS", "1,00", "1"},
                     {"03", "00008", "RUIZ LOPEZ, LUIS", "001", "004", "PLUS", "2,00", ""}});
    testkit::press(*v, "Inicio");
    EXPECT_EQ(testkit::boxText(*v, 1), "03") << "by month first";
    EXPECT_EQ(testkit::boxText(*v, 3), "RUIZ LOPEZ, LUIS");
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(testkit::boxText(*v, 1), "04");
    EXPECT_EQ(testkit::boxText(*v, 3), "") << "a name never stored shows empty";
    EXPECT_EQ(testkit::boxText(*v, 7), "1,00");

    // Escape with a month of zero closes the window.
    testkit::typeInto(*v, 1, "0");
    // A month of zero makes no key, so Escape has nothing to save and the two rows stay as they
    // were.
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(filas(ranuras::TIncidenciasVar).size(), 2u);
}

} // namespace
} // namespace obrant::prueba
