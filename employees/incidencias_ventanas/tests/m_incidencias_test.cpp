#include "employees/incidencias_ventanas/abre_incidencias.h"

#include "employees/incidencias_ventanas/m_incidencias.h"

#include "entorno_incidencias.h"

#include "testkit/lookup_pick.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QTest>

namespace obrant::prueba {
namespace {

using testkit::LookupList;
using testkit::pickFromLookup;

class MIncidenciasTest : public EntornoIncidencias {
protected:
    std::unique_ptr<MIncidencias> abre(ClaseIncidencia clase = ClaseIncidencia::Baja,
                                       const QString& trabajador = {}) {
        auto v = std::make_unique<MIncidencias>(clase, sesion, trabajador);
        v->Show();
        return v;
    }
    // Typed as a user would: the worker, the type digit, the first and the last day (DDMMAA), each box left
    // with Tab.
    void incidencia(MIncidencias& v, const QString& trabajador, const QString& tipo, const QString& inicio,
                    const QString& fin) {
        testkit::typeInto(v, 1, trabajador);
        testkit::pressKey(v, Qt::Key_Tab);
        v.control("Combo1").SetFocus();
        if (!tipo.isEmpty()) QTest::keyClicks(v.ActiveControl()->widget()->focusWidget(), tipo);
        testkit::typeInto(v, 4, inicio);
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::typeInto(v, 5, fin);
        testkit::pressKey(v, Qt::Key_Tab);
    }
};

TEST_F(MIncidenciasTest, ASickLeaveIsEnteredOpenAndClosedWithItsLastDay) {
    auto v = abre();
    EXPECT_TRUE(enfocada(*v, "Text1", 1)) << "the window opens on the worker";
    testkit::typeInto(*v, 1, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 1), "00007");
    EXPECT_EQ(testkit::boxText(*v, 2), "PEREZ GOMEZ, ANA");
    EXPECT_TRUE(enfocada(*v, "Combo1"));
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "3");
    EXPECT_EQ(tipo(*v), "3");
    EXPECT_EQ(nombreTipo(*v), "Accidente");
    testkit::typeInto(*v, 4, "050301");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 4), "05/03/01");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(filas(ranuras::TincidenciasIT),
              std::vector<QStringList>({{"00007", "PEREZ GOMEZ, ANA", "3", "05/03/01", ""}}));
    for (int i : {1, 2, 4, 5}) EXPECT_EQ(testkit::boxText(*v, i), "") << i;
    EXPECT_EQ(tipo(*v), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 1)) << "a save clears the window for the next worker";

    // The worker again: the open incident comes up, ready for its last day.
    testkit::typeInto(*v, 1, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(tipo(*v), "3");
    EXPECT_EQ(nombreTipo(*v), "Accidente");
    EXPECT_EQ(testkit::boxText(*v, 4), "05/03/01");
    EXPECT_TRUE(enfocada(*v, "Text1", 5));
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "200301");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(filas(ranuras::TincidenciasIT),
              std::vector<QStringList>({{"00007", "PEREZ GOMEZ, ANA", "3", "05/03/01", "20/03/01"}}));
}

TEST_F(MIncidenciasTest, ASpecialSituationIsChangedByDeletingItAndEnteringItAnew) {
    auto v = abre(ClaseIncidencia::Especial);
    incidencia(*v, "8", "1", "010801", "150801");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(filas(ranuras::TincidenciasESP),
              std::vector<QStringList>({{"00008", "RUIZ LOPEZ, LUIS", "1", "01/08/01", "15/08/01"}}));

    // A closed incident saved again meets itself.
    incidencia(*v, "8", "2", "010801", "100801");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"Ya existe una incidencia para ese trabajador en ese intervalo de tiempo"}));
    EXPECT_EQ(testkit::boxText(*v, 5), "10/08/01") << "the boxes keep what was typed";
    EXPECT_EQ(filas(ranuras::TincidenciasESP)[0][4], "15/08/01");

    testkit::press(*v, "Borrar");
    EXPECT_EQ(filas(ranuras::TincidenciasESP), std::vector<QStringList>());
    EXPECT_EQ(testkit::boxText(*v, 1), "") << "a delete clears the window";
    incidencia(*v, "8", "2", "010801", "100801");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(filas(ranuras::TincidenciasESP),
              std::vector<QStringList>({{"00008", "RUIZ LOPEZ, LUIS", "2", "01/08/01", "10/08/01"}}));

    incidencia(*v, "8", "", "020801", "");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts().last(), "No existe el Registro que se pretende borrar");
    EXPECT_EQ(filas(ranuras::TincidenciasESP).size(), 1u);
}

TEST_F(MIncidenciasTest, BadDaysAreToldAndNothingIsStored) {
    auto v = abre();
    testkit::typeInto(*v, 1, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::typeInto(*v, 4, "310201");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts().last(), "  Fecha incorrecta");
    EXPECT_EQ(testkit::boxText(*v, 4), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 4));

    // A last day before the first, the save clicked straight from its box.
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "100301");
    testkit::typeInto(*v, 5, "050301");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Debe Introducir la Fecha Fin mayor que la Fecha Inicio");
    EXPECT_EQ(mensajes.prompts().count("Debe Introducir la Fecha Fin mayor que la Fecha Inicio"), 1);
    EXPECT_EQ(testkit::boxText(*v, 5), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 5));
    EXPECT_EQ(filas(ranuras::TincidenciasIT), std::vector<QStringList>());

    // The last day typed first, the first day moved after it: the save refuses it.
    testkit::typeInto(*v, 5, "150301");
    testkit::typeInto(*v, 4, "200301");
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Debe Introducir la Fecha Fin mayor que la Fecha Inicio");
    EXPECT_EQ(filas(ranuras::TincidenciasIT), std::vector<QStringList>());

    // An end equal to the first day is a one-day incident.
    testkit::typeInto(*v, 5, "200301");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(filas(ranuras::TincidenciasIT).size(), 1u);
}

TEST_F(MIncidenciasTest, AWriteThatFailsIsToldAndTheBoxesKeepTheIncident) {
    auto v = abre();
    incidencia(*v, "7", "1", "010301", "050301");
    const store::Tabla tabla = sesion.session.tabla(ranuras::TincidenciasIT);
    sesion.session.tabla(ranuras::TincidenciasIT).reset(); // the table is not open
    testkit::press(*v, "Grabar");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("91  ")) << mensajes.prompts()[0].toStdString();
    EXPECT_EQ(testkit::boxText(*v, 1), "00007");
    EXPECT_EQ(testkit::boxText(*v, 5), "05/03/01");
    sesion.session.tabla(ranuras::TincidenciasIT) = tabla;
    EXPECT_EQ(filas(ranuras::TincidenciasIT), std::vector<QStringList>());
}

TEST_F(MIncidenciasTest, AnOpenIncidentOfEitherClassStopsAnyOther) {
    auto bajas = abre();
    incidencia(*bajas, "7", "1", "010301", "");
    testkit::press(*bajas, "Grabar");
    testkit::typeInto(*bajas, 1, "7");
    testkit::pressKey(*bajas, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*bajas, 4), "01/03/01") << "the open incident comes up";
    bajas->control("Text1", 4).SetFocus();
    bajas->control("Text1", 4).setProp("Text", "150401");
    testkit::press(*bajas, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList({"No se puede guardar una nueva incidencia para un\n"
                                               "trabajador si existe alguna anterior sin su fecha final"}));
    bajas->Salir();

    auto especiales = abre(ClaseIncidencia::Especial);
    incidencia(*especiales, "7", "1", "010801", "150801");
    testkit::press(*especiales, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(),
              "No se puede guardar una nueva incidencia para un\n"
              "trabajador si existe alguna incidencia de I.T. o E.S.P. anterior sin su fecha final");
    EXPECT_EQ(filas(ranuras::TincidenciasESP), std::vector<QStringList>());
    EXPECT_EQ(filas(ranuras::TincidenciasIT).size(), 1u);
}

TEST_F(MIncidenciasTest, TheWorkerBoxTakesOnlyAWorkerOnFile) {
    auto v = abre();
    testkit::typeInto(*v, 1, "9");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts(), QStringList({"No existe trabajador con ese código"}));
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 1));
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 1), " ") << "an empty box left empty is looked up no more";
    EXPECT_EQ(mensajes.prompts().size(), 1);

    // A code shown and emptied empties the window without a word.
    testkit::typeInto(*v, 1, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    v->control("Text1", 1).SetFocus();
    v->control("Text1", 1).setProp("Text", "");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(mensajes.prompts().size(), 1);

    // The save asks for a worker, then for the first day.
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir el Nº del Trabajador");
    testkit::typeInto(*v, 1, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso la fecha de inicio");
    EXPECT_TRUE(enfocada(*v, "Text1", 4));
    EXPECT_EQ(filas(ranuras::TincidenciasIT), std::vector<QStringList>());
}

TEST_F(MIncidenciasTest, TheTypeBoxTakesTheWindowsTypeDigitsOnly) {
    struct Caso {
        ClaseIncidencia clase;
        const char* tecla;
        const char* tipo;
        const char* nombre;
    };
    const Caso casos[] = {
        {ClaseIncidencia::Baja, "3", "3", "Accidente"},
        {ClaseIncidencia::Baja, "5", "5", "Recaída de Accidente"},
        {ClaseIncidencia::Baja, "6", "", ""},
        {ClaseIncidencia::Baja, "a", "", ""},
        {ClaseIncidencia::Especial, "2", "2", "Huelga"},
        {ClaseIncidencia::Especial, "3", "", ""},
    };
    for (const Caso& c : casos) {
        auto v = abre(c.clase);
        v->control("Combo1").SetFocus();
        QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "1");
        const int pitidos = mensajes.beeps();
        QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), c.tecla);
        EXPECT_EQ(tipo(*v), c.tipo) << c.tecla;
        EXPECT_EQ(nombreTipo(*v), c.nombre) << c.tecla;
        EXPECT_EQ(mensajes.beeps() - pitidos, *c.tipo ? 0 : 11) << c.tecla;
    }
    // An entry chosen from the list names its type.
    auto v = abre();
    v->get<forms::ComboBox>("Combo1").SetListIndex(1);
    EXPECT_EQ(tipo(*v), "2");
    EXPECT_EQ(nombreTipo(*v), "Maternidad");
}

TEST_F(MIncidenciasTest, TheBarPagesThroughEveryWorkersIncidents) {
    auto v = abre();
    for (int i = 0; i < 4; ++i) testkit::press(*v, "Siguiente");
    EXPECT_EQ(testkit::boxText(*v, 1).trimmed(), "") << "an empty table shows nothing";
    EXPECT_TRUE(enfocada(*v, "Text1", 1));

    testkit::Row abierta{"00008", rt::Null, "2", rt::Date{rt::daySerial(2001, 4, 1)}, rt::Null};
    sesion.putTable(ranuras::TincidenciasIT,
                    {{"00007", "PEREZ GOMEZ, ANA", "1", rt::Date{rt::daySerial(2001, 3, 5)},
                      rt::Date{rt::daySerial(2001, 3, 9)}},
                     abierta});
    testkit::typeInto(*v, 4, "010101"); // typed changes go when another row is shown
    testkit::press(*v, "Inicio");
    EXPECT_EQ(testkit::boxText(*v, 1), "00007");
    EXPECT_EQ(testkit::boxText(*v, 2), "PEREZ GOMEZ, ANA");
    EXPECT_EQ(tipo(*v), "1");
    EXPECT_EQ(nombreTipo(*v), "Enfermedad");
    EXPECT_EQ(testkit::boxText(*v, 4), "050301") << "shown in the box being edited, as it is edited";
    EXPECT_EQ(testkit::boxText(*v, 5), "09/03/01");
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(testkit::boxText(*v, 1), "00008");
    EXPECT_EQ(testkit::boxText(*v, 2), "") << "a name never stored shows empty";
    EXPECT_EQ(nombreTipo(*v), "Maternidad");
    EXPECT_EQ(testkit::boxText(*v, 5), "") << "an open incident";
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(testkit::boxText(*v, 1), "00008") << "the last row stays";
    testkit::pressKey(*v, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(testkit::boxText(*v, 1), "00007");
    testkit::pressKey(*v, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(testkit::boxText(*v, 1), "00008");
    EXPECT_EQ(filas(ranuras::TincidenciasIT).size(), 2u) << "paging saves nothing";
}

TEST_F(MIncidenciasTest, EscapeSavesAKeyAndClosesAWindowWithout) {
    auto v = abre();
    incidencia(*v, "7", "1", "010301", "");
    testkit::typeInto(*v, 5, "030301");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_EQ(filas(ranuras::TincidenciasIT).size(), 1u);
    EXPECT_TRUE(v->isLoaded()) << "the window stays open for the next incident";

    testkit::typeInto(*v, 1, "7");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded()) << "without a first day nothing is saved and the window closes";
    EXPECT_EQ(sesion.avisos, QStringList({"abierta", "cerrada"}));
}

TEST_F(MIncidenciasTest, TheLookupsFillTheWorkerTheTypeAndTheIncident) {
    auto v = abre(ClaseIncidencia::Especial);
    LookupList lista =
        pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); }, "00008");
    EXPECT_EQ(lista.title, "Consulta de Trabajadores");
    EXPECT_EQ(lista.order, 1) << "the left button sorts the list";
    ASSERT_EQ(lista.lines.size(), 2);
    EXPECT_EQ(lista.lines[0].size(), 66);
    EXPECT_EQ(testkit::boxText(*v, 1), "00008");
    EXPECT_EQ(testkit::boxText(*v, 2), "RUIZ LOPEZ, LUIS");

    lista =
        pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 0).widget(), Qt::RightButton); }, "2 -");
    EXPECT_EQ(lista.lines, QStringList({"1 - Vacaciones", "2 - Huelga"}));
    EXPECT_EQ(lista.order, 0);
    EXPECT_EQ(tipo(*v), "2");
    EXPECT_EQ(nombreTipo(*v), "Huelga");

    testkit::typeInto(*v, 4, "050301");
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::typeInto(*v, 5, "090301");
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::press(*v, "Grabar");
    ASSERT_EQ(filas(ranuras::TincidenciasESP).size(), 1u);

    // The worker's incidents by their first day: the one chosen comes up, its first day ready to edit.
    testkit::typeInto(*v, 1, "8");
    testkit::pressKey(*v, Qt::Key_Tab);
    v->control("Text1", 4).SetFocus();
    lista = pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "05/03/01");
    EXPECT_EQ(lista.title, "Consulta de Incidencias del Trabajador");
    EXPECT_EQ(tipo(*v), "2");
    EXPECT_EQ(testkit::boxText(*v, 4), "050301");
    EXPECT_EQ(testkit::boxText(*v, 5), "09/03/01");

    // Escape in a list changes nothing.
    pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); }, QString());
    EXPECT_EQ(testkit::boxText(*v, 1), "00008");
}

TEST_F(MIncidenciasTest, TheWindowOpensOnTheWorkerHandedOver) {
    auto v = abre(ClaseIncidencia::Baja, " 00007 ");
    EXPECT_EQ(v->Caption(), "");
    EXPECT_EQ(v->windowTitle(), "Incidencias de I.T.");
    EXPECT_EQ(testkit::boxText(*v, 1), "00007");
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(v->control("Titulo", 1).prop("Text").toString(), "00001");
    EXPECT_EQ(v->control("Titulo", 2).prop("Text").toString(), "ALFA, S.A.");
    EXPECT_EQ(v->control("Titulo", 3).prop("Text").toString(), "01");
    EXPECT_EQ(v->HelpContextID(), 30001);
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    v->Salir();
    auto e = abre(ClaseIncidencia::Especial);
    EXPECT_EQ(e->HelpContextID(), 300022);
    EXPECT_EQ(forms::layoutFaults(*e), QStringList());
    QTest::mouseMove(e->control("Grabar").widget(), QPoint(5, 5));
    EXPECT_EQ(e->control("Grabar").ToolTipText(), " Graba Incidencia");
    QTest::mouseMove(e->control("Pendientes").widget(), QPoint(5, 5));
    EXPECT_EQ(e->control("Pendientes").ToolTipText(), " Relación de Incidencias ");
}

TEST_F(MIncidenciasTest, TheLibraryOpensEachWindowByItsName) {
    QStringList abiertas;
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        abiertas << v.Name() + " " + testkit::boxText(v, 1) + " " + testkit::boxText(v, 2) + " " +
                        testkit::boxText(v, 4);
    });
    EXPECT_TRUE(AbreIncidencias("MIncidencias", sesion, "00007"));
    EXPECT_TRUE(AbreIncidencias("MIncidenciasESP", sesion, "00008"));
    EXPECT_TRUE(AbreIncidencias("MIncidenciasVAR", sesion, "00007", "002"));
    EXPECT_FALSE(AbreIncidencias("Trabajadores", sesion));
    EXPECT_EQ(abiertas,
              QStringList({"MIncidencias 00007  ", "MIncidenciasESP 00008  ", "MIncidenciasVAR  00007 002"}));
}

// The special-situation and variable windows read the master-files library's shared number as they load:
// without that library they say so and show only their frame; the sick-leave window needs none.
TEST(IncidenciasSinManFijo, TheWindowsThatNeedTheMasterFilesLibrarySayItIsMissing) {
    forms::ScriptedMessages mensajes;
    SesionPrueba sesion({QStringLiteral("Vistor")});
    sesion.setCompany(empresaAlfa());
    const struct {
        const char* ventana;
        bool avisa;
    } casos[] = {{"MIncidencias", false}, {"MIncidenciasESP", true}, {"MIncidenciasVAR", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        forms::ScriptedMessages avisos;
        QString titulo;
        QString trabajador;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            titulo = v.control("Titulo", 1).prop("Text").toString();
            trabajador = testkit::boxText(v, QString(c.ventana) == "MIncidenciasVAR" ? 2 : 1);
        });
        EXPECT_TRUE(AbreIncidencias(c.ventana, sesion, "00007", "001"));
        const QStringList prompts = avisos.prompts();
        EXPECT_EQ(prompts.size(), c.avisa ? 1 : 0);
        EXPECT_EQ(c.avisa,
                  !prompts.isEmpty() && prompts[0].startsWith("429  No está instalado el módulo Basteo"));
        EXPECT_EQ(titulo, c.avisa ? "" : "00001");
        EXPECT_EQ(trabajador, c.avisa ? "" : "00007");
    }
}

} // namespace
} // namespace obrant::prueba
