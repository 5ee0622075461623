/*
 * Exercises the employee agreement window as a whole: finding a month by its key, stepping through
 * months, deleting, cancelling, leaving, and the lookups and windows it opens. The tests run on
 * the shared fixture, whose stored data they extend through e before abre() opens the window. They
 * then compare the boxes, the grid, the active control and the prompts in mensajes with what is
 * expected. Windows opened on top of this one are caught by an InterceptModal, which must exist
 * before the action that opens them. Several tests depend on state left by earlier steps, such as
 * the tab in front, the current record or the lines still in the grid, so their steps cannot be
 * reordered freely.
 */
#include "entorno_convenio_trabajador.h"
#include "entorno_pactor.h"

#include "store/schema/campos.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"

#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"

namespace pactor::prueba {
namespace {

namespace cp = campos::ConTrabajadorPagas;
namespace tf = campos::TrabajadoresFijo;

using MConTrabajadorTest = EntornoConvenioTrabajador;

// Pins the state before any key is typed: focus on the month box, the company shown, the grid
// reduced to its headings and one blank row, and a sound layout on each of the three tabs.
TEST_F(MConTrabajadorTest, OpensEmptyOnTheConceptTabWithTheCompanyAndTheGridHeadings) {
    auto v = abre();
    EXPECT_EQ(v->windowTitle(), "Convenio Trabajadores");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    EXPECT_EQ(v->control("Titulo", 1).prop("Text").toString(), "00001");
    EXPECT_EQ(v->control("Titulo", 3).prop("Text").toString(), "01");
    const auto& g = v->get<forms::FlexGrid>("Grid1");
    EXPECT_EQ(g.Cols(), 18);
    EXPECT_EQ(g.Rows(), 2) << "the headings and a blank row";
    EXPECT_EQ(g.ColWidth(0), 0) << "column 0 is one twip: hidden";
    EXPECT_EQ(g.TextMatrix(0, 1), " Nº ");
    EXPECT_EQ(g.TextMatrix(0, 17), "Importe   ");
    EXPECT_EQ(v->control("Label2", 10).ToolTipText(), "Complemento/Compensación Enfermedad");
    EXPECT_EQ(v->control("Combo1", 2).prop("Text").toString(), "A");
    // The delete and employee lookup buttons belong to the first tab only, so their visibility is
    // checked at every change of tab.
    for (int pestana = 0; pestana < 3; ++pestana) {
        v->get<forms::TabControl>("SSTab1").SetTab(pestana);
        EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << pestana;
        EXPECT_EQ(v->control("Borrar").Visible(), pestana == 0) << pestana;
        EXPECT_EQ(v->control("ConsultaTrabajador").Visible(), pestana == 0) << pestana;
        captura(*v, QStringLiteral("m_con_trabajador_%1").arg(pestana));
    }
    // Read with tab 2 still in front after the loop, where the delete button is hidden and its
    // place is free.
    EXPECT_EQ(v->control("Calculadora").Left(), v->control("Borrar").Left())
        << "in the delete button's place";
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The month box takes 01 to 12 only; every key box shows its number with its digits once left. A key
// refused is asked about as the box is left, and what the box took is kept when the user says so.
TEST_F(MConTrabajadorTest, TheMonthTakesOnlyAMonth) {
    // A digit is judged against the number it would make. In "13" the 3 would give 13 and is
    // refused, leaving 1, shown as 01; "12" passes whole, and "59" stops at 5. An empty box shows
    // one space.
    auto v = abre();
    const struct {
        const char* tecleado;
        const char* muestra;
    } casos[] = {{"7", "07"},  {"13", "01"}, {"12", "12"}, {"59", "05"},
                 {"09", "09"}, {"a1", "01"}, {"", " "}};
    // The expected questions are built along the way, one for each row whose box holds something
    // other than what was typed: here "13", "59" and "a1".
    QStringList preguntas;
    for (const auto& c : casos) {
        testkit::typeInto(*v, 1, c.tecleado);
        // Read before the box is left, since leaving pads the number: "7" would already be "07"
        // and would look like a refused key.
        const QString tomado = testkit::boxText(*v, 1);
        if (tomado != QString::fromUtf8(c.tecleado))
            preguntas
                << "No se ha admitido todo lo tecleado: la casilla admite una cifra entera sin signo, y se "
                   "ha quedado en «" +
                       tomado + "». ¿La deja así?";
        // Set in every round, before the box is left, because that is when the question comes.
        mensajes.answer(forms::vbYes);
        testkit::leaveBox(*v);
        EXPECT_EQ(testkit::boxText(*v, 1), c.muestra) << c.tecleado;
    }
    EXPECT_EQ(mensajes.prompts(), preguntas);
}

// Month and employee are enough to load: the situation is filled in from the employee's own, and
// the lines and extras follow from the three together.
TEST_F(MConTrabajadorTest, TheKeyFindsTheEmployeeMonth) {
    auto v = abre();
    clave(*v, "3", "1");
    EXPECT_EQ(testkit::boxText(*v, 1), "03");
    EXPECT_EQ(testkit::boxText(*v, 2), "00001");
    EXPECT_EQ(testkit::boxText(*v, 3), "001") << "the employee's latest situation";
    EXPECT_EQ(v->control("Text6").prop("Text").toString(), "GARCIA LOPEZ, ANA");
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));
    EXPECT_EQ(extra(*v, 65), "03");
    EXPECT_EQ(extra(*v, 66), "30");
    const auto& g = v->get<forms::FlexGrid>("Grid1");
    EXPECT_EQ(g.TextMatrix(2, 2), "PL.TRANS");
    EXPECT_EQ(g.TextMatrix(2, 17), "500");
    captura(*v, "m_con_trabajador_mes");

    // Luis's March has no extras record: the boxes empty; another month drops the situation and the lines.
    clave(*v, "3", "2");
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));
    EXPECT_EQ(extra(*v, 65), "");
    // Changing the month makes the situation and the lines stale, so both are dropped as the box
    // is left, without a message.
    testkit::setBox(*v, 1, "4");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(testkit::boxText(*v, 3), "");
    EXPECT_EQ(lineas(*v), QStringList());

    // A situation the employee does not have is told and its box emptied, so it cannot stay as
    // part of a key.
    testkit::setBox(*v, 3, "7");
    testkit::enterBox(*v, 1);
    EXPECT_EQ(mensajes.prompts(), QStringList({"  No existe esta situación para este trabajador"}));
    EXPECT_EQ(testkit::boxText(*v, 3), "");
}

TEST_F(MConTrabajadorTest, AnUnknownEmployeeMayBeAddedInTheEmployeeWindow) {
    auto v = abre();
    testkit::setBox(*v, 1, "3");
    // With No, the unknown number is removed and the focus stays on the employee box, although the
    // test was moving on to the situation.
    mensajes.answer(forms::vbNo);
    testkit::setBox(*v, 2, "9");
    testkit::enterBox(*v, 3);
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList({"                       No existe ese Trabajador \r\r ¿ Quiere darlo de alta en el menu "
                     "Trabajadores ?"}));
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 2));

    // Yes opens the employee window with the active working date and payroll type: it then hides the
    // incident buttons it keeps for other callers.
    QStringList vistas;
    // Starts as true so that the check below fails if the employee window never opens.
    bool incidencias = true;
    // The button is read inside the callback, while the employee window is open.
    forms::InterceptModal usuario([&](forms::Ventana& w) {
        vistas << w.Name();
        incidencias = w.control("CmdIncidenciasIT").Visible();
    });
    mensajes.answer(forms::vbYes);
    testkit::setBox(*v, 2, "9");
    testkit::enterBox(*v, 3);
    EXPECT_EQ(vistas, QStringList({"Trabajadores"}));
    EXPECT_FALSE(incidencias);
    // The window was closed without adding anyone, so the number is still unknown and the box ends
    // up as it does after No.
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 2));
}

TEST_F(MConTrabajadorTest, AnEmployeeWithoutASituationIsToldAndLoadsNothing) {
    // The new employee gets a record but no situation, which is the case under test.
    e.anade(ranuras::TrabajadoresFijo, {{tf::campo0, "00003"}, {tf::campo1, "PEREZ"}, {tf::campo3, "EVA"}});
    auto v = abre();
    // A month with lines is loaded first, so the empty grid at the end shows that the old lines
    // were cleared and not just that none came.
    clave(*v, "3", "1");
    clave(*v, "3", "3");
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"Este trabajador no tiene ninguna situación: no hay convenio que mostrar."}));
    EXPECT_EQ(testkit::boxText(*v, 3), "");
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 2));
}

// The moves step through the extras records in month, employee and situation order.
TEST_F(MConTrabajadorTest, TheMovesStepThroughTheEmployeeMonths) {
    // With the record already stored, the order to step through is 03/00001, 03/00002, 04/00001:
    // month first, then employee.
    e.anade(ranuras::ConTrabajadorPagas, {{cp::campo0, "03"}, {cp::campo1, "00002"}, {cp::campo2, "001"}});
    e.anade(ranuras::ConTrabajadorPagas, {{cp::campo0, "04"}, {cp::campo1, "00001"}, {cp::campo2, "001"}});
    // The table's current record is shared state that the added records may have moved. Putting it
    // on the first one before the window opens makes the first "Anterior" predictable.
    moduloPactor().sesion.tabla(ranuras::ConTrabajadorPagas)->MoveFirst();
    auto v = abre();
    const struct {
        const char* boton;
        const char* mes;
        const char* trabajador;
        QStringList lineas;
    } pasos[] = {
        {"Anterior", "04", "00001", {}},  // before any move: round to the last
        {"Siguiente", "04", "00001", {}}, // the last holds
        {"Inicio", "03", "00001", {"001", "004"}},
        {"Anterior", "03", "00001", {"001", "004"}}, // the first holds
        {"Siguiente", "03", "00002", {"001", "004"}},
        {"Fin", "04", "00001", {"001", "004"}}, // a month without lines leaves the grid as it was
    };
    // The same month, 04/00001, is expected with no lines in the first row and with 001 and 004 in
    // the last: it has none of its own, so the grid keeps what was there before.
    for (const auto& p : pasos) {
        testkit::press(*v, p.boton);
        EXPECT_EQ(testkit::boxText(*v, 1), p.mes) << p.boton;
        EXPECT_EQ(testkit::boxText(*v, 2), p.trabajador) << p.boton;
        EXPECT_EQ(lineas(*v), p.lineas) << p.boton;
    }
    testkit::press(*v, "Inicio");
    EXPECT_EQ(entrada(*v, 1), "001") << "the month's first line in the entry";
    EXPECT_EQ(marcadas(*v), QStringList({"001"}));
    EXPECT_EQ(v->control("Text6").prop("Text").toString(), "GARCIA LOPEZ, ANA");

    // A save reopens the tables: the next move still steps from the month shown, found by its key.
    testkit::press(*v, "Siguiente");
    // With no concept number in the entry the save takes the whole month; otherwise it would deal
    // with the line being edited.
    v->control("Text2", 1).setProp("Text", QString());
    testkit::press(*v, "Grabar");
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    // The boxes are empty after the save, yet the step goes from 03/00002, the month last shown,
    // to 04/00001 and not back to the start.
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(testkit::boxText(*v, 1), "04");
    EXPECT_EQ(testkit::boxText(*v, 2), "00001");

    // Alt and the arrows are the buttons.
    testkit::enterBox(*v, 1);
    testkit::pressKey(*v, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(testkit::boxText(*v, 1), "03");
    testkit::pressKey(*v, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(testkit::boxText(*v, 2), "00002");
    // Control with Home is not one of the shortcuts, so the employee must not change.
    testkit::pressKey(*v, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(testkit::boxText(*v, 2), "00002");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The delete takes whichever of the lines and the extras record the month has, together.
TEST_F(MConTrabajadorTest, DeletingAMonthTakesItsLinesAndItsExtras) {
    e.anade(ranuras::ConTrabajadorPagas, {{cp::campo0, "04"}, {cp::campo1, "00001"}, {cp::campo2, "001"}});
    auto v = abre();
    // The first month has lines and an extras record, the second only the extras record, the third
    // neither. Only the last gives a notice, which shows that either kind of data is enough for a
    // delete.
    const struct {
        const char* mes;
        const char* trabajador;
        QStringList avisos;
    } casos[] = {
        {"3", "1", {}},
        {"4", "1", {}}, // an extras record without lines
        {"5", "1", {"No existe la Situación que se pretende borrar"}},
    };
    for (const auto& c : casos) {
        const qsizetype antes = mensajes.prompts().size();
        clave(*v, c.mes, c.trabajador);
        testkit::press(*v, "Borrar");
        EXPECT_EQ(mensajes.prompts().mid(antes), c.avisos) << c.mes;
        EXPECT_EQ(testkit::boxText(*v, 3), "") << c.mes;
        // After a real delete the whole key, the grid and the extras are emptied. When there was
        // nothing to delete, only the situation box is checked.
        if (c.avisos.isEmpty()) {
            EXPECT_EQ(cajas(*v, 2), QStringList({"", ""})) << c.mes;
            EXPECT_EQ(lineas(*v), QStringList()) << c.mes;
            EXPECT_EQ(extra(*v, 65), "") << c.mes;
            EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1)) << c.mes;
        }
    }
    // The lines of the other employee in the same month must survive, so the delete has to go by
    // the full key and not by the month.
    EXPECT_EQ(lineasGuardadas(), QStringList({"03 00002 001 001 TM 100000", "03 00002 001 004 L 500"}));
    EXPECT_TRUE(pagasGuardadas().isEmpty());
}

// Lines and extras live in two tables, and the failure is set on the extras. Finding the lines
// unchanged shows that both deletes stand or fall together.
TEST_F(MConTrabajadorTest, AFailedDeleteLeavesTheMonthWhole) {
    auto v = abre();
    clave(*v, "3", "1");
    const QStringList lineasAntes = lineasGuardadas();
    const QStringList pagasAntes = pagasGuardadas();
    {
        testkit::FailingTable falla(anio(), "ConTrabajadorPagas", "DELETE");
        testkit::press(*v, "Borrar");
    }
    // Stops the test here if the second prompt is missing, as the next line reads it by index.
    ASSERT_EQ(mensajes.prompts().size(), 2);
    EXPECT_EQ(mensajes.prompts()[1], "No se ha borrado nada: el convenio del trabajador queda como estaba.");
    EXPECT_EQ(lineasGuardadas(), lineasAntes);
    EXPECT_EQ(pagasGuardadas(), pagasAntes);
    // The window also keeps the month on show, so the delete can be tried again.
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));
}

// Cancel goes by the tab in front: on the extras tabs it empties their boxes but keeps the key,
// and on the concept tab it empties everything. Neither touches the stored rows.
TEST_F(MConTrabajadorTest, CancelEmptiesTheWindowAndDeletesNothing) {
    auto v = abre();
    clave(*v, "3", "1");
    // Marks a line, so that the unmarked grid after Cancel is a change and not the starting state.
    pulsa(*v, 2);
    // On another tab the key stays and the grid shows the stored lines, unmarked.
    v->get<forms::TabControl>("SSTab1").SetTab(2);
    testkit::press(*v, "Cancela");
    EXPECT_EQ(cajas(*v, 3), QStringList({"03", "00001", "001"}));
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));
    EXPECT_EQ(marcadas(*v), QStringList());
    EXPECT_EQ(extra(*v, 65), "");
    v->get<forms::TabControl>("SSTab1").SetTab(0);
    testkit::press(*v, "Cancela");
    // Joined, three empty boxes give "||". Trimming forgives blanks in the first and last box, but
    // the employee box between the bars must be truly empty.
    EXPECT_EQ(cajas(*v, 3).join(u'|').trimmed(), "||");
    EXPECT_EQ(v->control("Text6").prop("Text").toString(), "");
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_EQ(lineasGuardadas().size(), 4);
    EXPECT_EQ(pagasGuardadas().size(), 1);
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Escape saves when month, employee, situation and concept number hold a value, and closes otherwise.
TEST_F(MConTrabajadorTest, EscapeSavesALineAndClosesWithout) {
    auto v = abre();
    clave(*v, "3", "1");
    escribe(*v, "Text2", 1, "4");
    testkit::pressKey(*v, Qt::Key_Tab);
    escribe(*v, "Text2", 3, "650");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_TRUE(lineasGuardadas().contains("03 00001 001 004 L 650"));
    EXPECT_EQ(testkit::boxText(*v, 1), "") << "a save empties the window";
    // After the save only the month is filled in, so the same key now closes the window.
    testkit::setBox(*v, 1, "3");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Brought data on show makes the exit ask; a save that does not go through keeps the window open.
TEST_F(MConTrabajadorTest, TheExitQuestionStaysOpenWhenItsSaveFails) {
    // The using-declarations make these members public here, so the test can set them without
    // going through the company agreement window.
    struct Ventana : MConTrabajador {
        using MConTrabajador::MConTrabajador;
        using MConTrabajador::PAG;
        using MConTrabajador::Pre;
    };
    Ventana v(sesion);
    v.Show();
    // Pre is what makes the exit ask, and PAG is the text that ends up in the question.
    v.Pre = true;
    v.PAG = "(Pagas...)";
    // Yes starts a save with every key box empty. It stops at the missing month, so the window has
    // to stay open.
    mensajes.answer(forms::vbYes);
    testkit::press(v, "Salir");
    EXPECT_TRUE(v.isLoaded());
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"No se han guardado los datos transferidos del convenio de la empresa (Pagas...)\r"
                           "                                       ¿desea grabarlos?",
                           "Es preciso introducir el Mes"}));
    // Set again so that the second exit asks as well; with No it closes without saving.
    v.Pre = true;
    mensajes.answer(forms::vbNo);
    testkit::press(v, "Salir");
    EXPECT_FALSE(v.isLoaded());
}

// The listing button opens the listing-criteria dialog in this window's mode: employees from one to another.
TEST_F(MConTrabajadorTest, TheListingButtonOpensTheListingCriteria) {
    auto v = abre();
    QStringList vistas;
    // The caption is checked inside the callback because it belongs to the dialog, which is open
    // only during the press.
    forms::InterceptModal usuario([&](forms::Ventana& d) {
        vistas << d.Name();
        EXPECT_EQ(d.control("Label1", 3).prop("Caption").toString(), "De Trabajador");
    });
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(vistas, QStringList({"Imprgast"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Every load writes every row: with the situation equal to the concept number typed last, another
// employee's lines of the same numbers still show that employee's values.
TEST_F(MConTrabajadorTest, EveryLoadShowsTheLinesOfTheKeyLoaded) {
    auto v = abre();
    clave(*v, "3", "1");
    // Concept 1 is padded to 001, the same text as the situation. This is the coincidence under
    // which a load must still write every row.
    escribe(*v, "Text2", 1, "1");
    enfoca(*v, "Text2", 2);
    // The employee is changed through the F2 list instead of by typing, so the load is the one
    // that follows a pick.
    const testkit::LookupList trabajadores = testkit::pickFromLookup(
        [&] {
            testkit::enterBox(*v, 2);
            testkit::pressKey(*v, Qt::Key_F2);
        },
        "SANCHEZ");
    EXPECT_EQ(trabajadores.title, "Consulta de Trabajadores");
    EXPECT_EQ(testkit::boxText(*v, 2), "00002");
    EXPECT_EQ(v->control("Text6").prop("Text").toString(), "SANCHEZ RUIZ, LUIS");
    const auto& g = v->get<forms::FlexGrid>("Grid1");
    EXPECT_EQ(g.TextMatrix(1, 17), "100000");
    EXPECT_EQ(extra(*v, 65), "") << "Luis's March has no extras record";
}

// Fields no writer filled read as empty, and a month of more lines than the grid's rows shows them all.
TEST_F(MConTrabajadorTest, NullFieldsReadEmptyAndEveryLineShows) {
    namespace cc = campos::ConTrabajadorConceptos;
    // Only the four key fields are filled, with numbers padded to three digits, so kind, amount
    // and ticks stay null in all 210 lines.
    for (int n = 1; n <= 210; ++n)
        e.anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, "05"},
                                                  {cc::campo1, "00001"},
                                                  {cc::campo2, "001"},
                                                  {cc::campo3, QString::number(n).rightJustified(3, u'0')}});
    e.anade(ranuras::ConTrabajadorPagas, {{cp::campo0, "05"}, {cp::campo1, "00001"}, {cp::campo2, "001"}});
    auto v = abre();
    clave(*v, "5", "1");
    EXPECT_EQ(lineas(*v).size(), 210);
    EXPECT_EQ(lineas(*v).last(), "210");
    EXPECT_EQ(extra(*v, 3), "");
    // Goes through the other way of loading: 05 is the latest month, and the move also puts its
    // first line in the entry, where the null kind must read as empty.
    testkit::press(*v, "Fin");
    EXPECT_EQ(testkit::boxText(*v, 1), "05");
    EXPECT_EQ(entrada(*v, 1), "001");
    EXPECT_EQ(v->control("Combo1", 1).prop("Text").toString(), "");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(MConTrabajadorTest, TheLookupsFillTheKeyAndTheLine) {
    auto v = abre();
    clave(*v, "3", "1");
    // The lookups are opened by the picture buttons: index 3 lists the situations, 1 the concepts
    // and 0 the kinds.
    const testkit::LookupList situaciones =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 3); }, "01/01/00");
    EXPECT_EQ(situaciones.title, "Consulta de Listados de Situación del Trabajador");
    EXPECT_EQ(situaciones.order, 0) << "always in the query's order, the latest first";
    EXPECT_EQ(testkit::boxText(*v, 3), "001");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text2", 1));

    // A concept the month has shows its line; another one starts a new line.
    testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 1); }, "PL.TRANS");
    // The pick acts like a typed number: a concept with a line brings its amount and marks its
    // row.
    EXPECT_EQ(entrada(*v, 1), "004");
    EXPECT_EQ(entrada(*v, 3), "500");
    EXPECT_EQ(marcadas(*v), QStringList({"004"}));
    const testkit::LookupList conceptos =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 1); }, "DIETAS");
    EXPECT_EQ(conceptos.title, "Consulta de ConceptosNOM");
    EXPECT_EQ(entrada(*v, 1), "020");
    EXPECT_EQ(entrada(*v, 2), "DIETAS");
    EXPECT_EQ(entrada(*v, 3), "");
    // A new line goes on at the kind box, while picking a situation went on to the concept number.
    EXPECT_EQ(v->ActiveControl(), &v->control("Combo1", 1));

    // The kinds, with their meaning; a lookup left without a choice keeps the kind.
    const testkit::LookupList tipos =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 0); }, "FIN");
    EXPECT_EQ(tipos.lines.size(), 10);
    EXPECT_EQ(v->control("Combo1", 1).prop("Text").toString(), "FIN");
    testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "");
    EXPECT_EQ(v->control("Combo1", 1).prop("Text").toString(), "FIN");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// With no company formula, a kind left as "F" becomes "TM" and the user may add one.
TEST_F(MConTrabajadorTest, AFormulaKindWithoutFormulasOffersTheFormulaWindow) {
    // The formula is removed through the session's own table before the window opens, so the
    // window finds no formula.
    dao::Recordset& formulas = *moduloPactor().sesion.tabla(ranuras::FormulasEmp);
    formulas.MoveFirst();
    formulas.Delete();
    auto v = abre();
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& w) { vistas << w.Name(); });
    mensajes.answer(forms::vbYes);
    escribe(*v, "Combo1", 1, "F");
    // The kind is judged as its box is left: with no formula to refer to, F gives way to TM
    // whatever the answer to the question.
    enfoca(*v, "Combo1", 2);
    EXPECT_EQ(v->control("Combo1", 1).prop("Text").toString(), "TM");
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"                  No hay almacenada ninguna fórmula \r\r ¿ Quiere darla "
                           "de alta en el menu Fórmulas Empresa ?"}));
    testkit::press(*v, "ConsultaNomina");
    // The same callback sees both windows in turn: the formula window opened by the Yes, then the
    // concept window opened by the button.
    EXPECT_EQ(vistas, QStringList({"MFormulasEmp", "MConceptosNom"}));
}

} // namespace
} // namespace pactor::prueba
