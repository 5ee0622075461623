// The agreement transfer window brings the company agreement into every employee month of a range.
#include "entorno_convenio_trabajador.h"
#include "entorno_pactor.h"

#include "agreements/tp.h"
#include "agreements/ventana_convenio.h"
#include "store/schema/campos.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"

#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QFile>
#include <QTest>

namespace pactor::prueba {
namespace {

const empresa_nominas::Trabajador kEva{"00003",          "PEREZ", "GIL", "EVA", "33333333P",
                                       "OFICIAL ADMIN.", "100",   "",    "",    "12"};

// Agreement 0000001 of the company, category 01: the base salary 001 and a bonus 007, with its extras (a
// first pay in July). Ana, Luis and Eva (without lines) are in it; Ana and Luis keep their March lines.
class TPTest : public EntornoConvenioTrabajador {
protected:
    TPTest() {
        e.anadeTrabajador(kEva, 3);
        convenioEmpresa({"001", "007"});
        for (const char* trabajador : {"00001", "00002", "00003"}) categoria(trabajador, "01");
        moduloPactor().sesion.FechaTrabajo = rt::DateSerial(2001, 3, 5);
    }

    std::unique_ptr<TP> abreTP() {
        auto v = std::make_unique<TP>(sesion);
        v->Show();
        return v;
    }
    // Company, month and range typed, each box left for the next.
    static void rango(TP& v, const QString& empresa, const QString& mes, const QString& desde,
                      const QString& hasta) {
        const std::pair<int, QString> cajas[] = {{1, empresa}, {3, mes}, {5, desde}, {7, hasta}};
        for (const auto& [caja, texto] : cajas) {
            testkit::setBox(v, caja, texto);
            testkit::pressKey(v, Qt::Key_Tab);
        }
    }
    // The prompt's answers, by the caption of the button pressed; the questions asked, and the employee the
    // progress line named at each.
    struct Prompt {
        explicit Prompt(QStringList respuestas, forms::Ventana* ventana = nullptr)
            : botones(std::move(respuestas)), tp(ventana) {}

        QStringList botones;
        QStringList preguntas;
        QStringList progreso;
        forms::Ventana* tp = nullptr;
        forms::InterceptModal intercepta{[this](forms::Ventana& w) {
            ASSERT_EQ(w.Name(), "Opciones");
            EXPECT_EQ(w.windowTitle(), "Pellindo 4.0");
            preguntas << w.control("Label1").prop("Caption").toString();
            if (tp) progreso << tp->control("Label2", 1).prop("Caption").toString();
            const QString boton = botones.takeFirst();
            if (boton.isEmpty()) {
                w.close(); // without a button
                return;
            }
            for (const char* nombre : {"Command1", "Command2", "Command3"})
                if (w.control(nombre).prop("Caption").toString() == boton)
                    w.control(nombre).fire(forms::Evento::Click);
        }};
    };
    QStringList lineasDe(const QString& trabajador) { return lineasGuardadas().filter("03 " + trabajador); }
};

TEST_F(TPTest, TheBoxesTakeTheirDefaultsAndChecks) {
    auto v = abreTP();
    EXPECT_EQ(v->windowTitle(), "Traspaso de Convenio");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    rango(*v, "", "", "", "");
    EXPECT_EQ(cajas(*v, 8), QStringList({"00001", moduloPactor().sesion.empresa().nombre.trimmed(), "03",
                                         "Marzo", "00001", "GARCIA LOPEZ, ANA", "00003", "PEREZ GIL, EVA"}));
    testkit::setBox(*v, 3, "5");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(cajas(*v, 4).mid(2), QStringList({"05", "Mayo"}));
    testkit::setBox(*v, 5, "9");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existen datos para ese tarabajador en este año"});
    EXPECT_EQ(cajas(*v, 8).mid(4), QStringList({"", "", "", ""}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 5));
    // A company without a database of the active year empties every box.
    testkit::setBox(*v, 1, "7");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts().last(), "No existen datos para esta empresa en este año");
    EXPECT_EQ(cajas(*v, 8), QStringList(8, QString()));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
}

// The lookups put the code chosen and its name into the boxes, the month's name as its list spells it.
TEST_F(TPTest, TheLookupsFillTheCodeAndItsName) {
    auto v = abreTP();
    const testkit::LookupList empresas =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 1); }, "00001");
    EXPECT_EQ(empresas.title, "Consulta de Empresas");
    EXPECT_EQ(cajas(*v, 2), QStringList({"00001", "TALLERES DE PRUEBA, S.L."}));
    const testkit::LookupList meses = testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 3); }, "11");
    EXPECT_EQ(meses.lines.size(), 12);
    EXPECT_EQ(cajas(*v, 4).mid(2), QStringList({"11", " Nobiembre"}));
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 4), "Noviembre") << "leaving the month names it again";
    const testkit::LookupList trabajadores =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 7); }, "00002");
    EXPECT_EQ(trabajadores.title, "Consulta de Trabajadores");
    EXPECT_EQ(cajas(*v, 8).mid(6), QStringList({"00002", "SANCHEZ RUIZ, LUIS"}));
}

TEST_F(TPTest, TheMonthTakesOnlyAMonth) {
    auto v = abreTP();
    testkit::enterBox(*v, 3);
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "a13");
    EXPECT_EQ(testkit::boxText(*v, 3), "1") << "no letter, and nothing above 12";
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "2");
    EXPECT_EQ(testkit::boxText(*v, 3), "12");
    v->control("Text1", 3).setProp("Text", QString());
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "45");
    EXPECT_EQ(testkit::boxText(*v, 3), "4");
}

// The run asks before each situation with stored lines: "Si" replaces them, "Cancelar" keeps them whole,
// "Todos" replaces every one after without asking; a situation without lines gets them unasked. The window
// is then emptied and tells how many employee months it wrote.
TEST_F(TPTest, TheRunAsksBeforeReplacingStoredLines) {
    // Eva keeps March lines under her situation 001 and under a second one, 002.
    e.lineas("00003", "03", "90000", "400");
    namespace tv = campos::TrabajadoresVar;
    e.anade(ranuras::TrabajadoresVar, {{tv::campo0, "00003"},
                                       {tv::campo1, "002"},
                                       {tv::campo2, "SEGUNDA"},
                                       {tv::campo3, rt::DateSerial(2000, 1, 1)},
                                       {tv::campo10, "0000001"},
                                       {tv::campo12, "01"}});
    namespace cc = campos::ConTrabajadorConceptos;
    e.anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, "03"},
                                              {cc::campo1, "00003"},
                                              {cc::campo2, "002"},
                                              {cc::campo3, "009"},
                                              {cc::campo5, "TM"},
                                              {cc::campo19, "1"}});
    auto v = abreTP();
    {
        Prompt prompt({"Si", "Cancelar", "Todos"}, v.get());
        rango(*v, "1", "3", "1", "3");
        testkit::press(*v, "TrasladarDatos");
        const QString pregunta =
            "En Marzo ya existe un convenio para el trabajador %1, en su situación 001:  \n\n "
            "¿Desea Sobreescribir?";
        EXPECT_EQ(prompt.preguntas,
                  QStringList({pregunta.arg("GARCIA LOPEZ, ANA"), pregunta.arg("SANCHEZ RUIZ, LUIS"),
                               pregunta.arg("PEREZ GIL, EVA")}));
        EXPECT_EQ(prompt.progreso, QStringList({"00001   GARCIA LOPEZ, ANA", "00002   SANCHEZ RUIZ, LUIS",
                                                "00003   PEREZ GIL, EVA"}));
    }
    EXPECT_EQ(lineasDe("00001"), QStringList({"03 00001 001 001 TM 150000", "03 00001 001 007 TM 8000"}));
    EXPECT_EQ(lineasDe("00002"), QStringList({"03 00002 001 001 TM 100000", "03 00002 001 004 L 500"}));
    // After "Todos" her second situation is replaced without a question.
    EXPECT_EQ(lineasDe("00003"), QStringList({"03 00003 001 001 TM 150000", "03 00003 001 007 TM 8000",
                                              "03 00003 002 001 TM 150000", "03 00003 002 007 TM 8000"}));
    EXPECT_EQ(pagasGuardadas(), QStringList({"03 00001 001  ", "03 00003 001  ", "03 00003 002  "}))
        << "Ana's extras replaced by the company's, none for Luis";
    EXPECT_EQ(mensajes.prompts().last(),
              "Se ha traspasado el convenio de la empresa a 3 trabajadores y situaciones.");
    EXPECT_EQ(cajas(*v, 8), QStringList(8, QString()));
    EXPECT_FALSE(v->control("Label2", 0).Visible());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));

    // "Todos" at the first question holds for the rest of the run; closing the prompt keeps the lines.
    {
        Prompt prompt({"Todos"});
        rango(*v, "1", "3", "1", "2");
        testkit::press(*v, "TrasladarDatos");
        EXPECT_EQ(prompt.preguntas.size(), 1);
    }
    EXPECT_EQ(lineasDe("00002"), QStringList({"03 00002 001 001 TM 150000", "03 00002 001 007 TM 8000"}));
    {
        Prompt prompt({""});
        rango(*v, "1", "3", "2", "2");
        testkit::press(*v, "TrasladarDatos");
    }
    EXPECT_EQ(mensajes.prompts().last(),
              "No se ha traspasado el convenio a ningún trabajador: sus convenios siguen como estaban.");
}

// A situation is in force in the month when it began on or before its last day and has not ended before its
// first: each one in force gets the lines under its own number, without a question when it has none stored.
TEST_F(TPTest, EverySituationInForceInTheMonthGetsTheAgreement) {
    namespace tv = campos::TrabajadoresVar;
    const struct {
        const char* numero;
        rt::Date inicio;
        rt::Variant fin;
    } situaciones[] = {
        {"002", rt::DateSerial(2001, 3, 31), rt::Null},                   // begins on the last day
        {"003", rt::DateSerial(2000, 6, 1), rt::DateSerial(2001, 3, 1)},  // ends on the first
        {"004", rt::DateSerial(2000, 6, 1), rt::DateSerial(2001, 2, 28)}, // ended the month before
        {"005", rt::DateSerial(2001, 4, 1), rt::Null},                    // begins the month after
    };
    for (const auto& s : situaciones)
        e.anade(ranuras::TrabajadoresVar, {{tv::campo0, "00003"},
                                           {tv::campo1, s.numero},
                                           {tv::campo3, s.inicio},
                                           {tv::campo4, s.fin},
                                           {tv::campo10, "0000001"},
                                           {tv::campo12, "01"}});
    // Extras stored without lines are rewritten in place, unasked.
    namespace cp = campos::ConTrabajadorPagas;
    e.anade(ranuras::ConTrabajadorPagas,
            {{cp::campo0, "03"}, {cp::campo1, "00003"}, {cp::campo2, "001"}, {cp::campo51, "09"}});
    auto v = abreTP();
    rango(*v, "1", "3", "3", "3");
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(pagasGuardadas().filter("03 00003 001"), QStringList{"03 00003 001  "});
    QStringList numeros;
    for (const QString& linea : lineasDe("00003")) numeros << linea.section(u' ', 2, 3);
    EXPECT_EQ(numeros, QStringList({"001 001", "001 007", "002 001", "002 007", "003 001", "003 007"}));
    EXPECT_EQ(mensajes.prompts().last(),
              "Se ha traspasado el convenio de la empresa a 3 trabajadores y situaciones.");
}

// While the run goes (its questions and its progress line let events through) the window takes nothing:
// Escape, a click on Cancelar and on an employee box do nothing, so the run covers the whole range it was
// given and the window stays open.
TEST_F(TPTest, TheWindowTakesNothingWhileTheRunGoes) {
    auto v = abreTP();
    rango(*v, "1", "3", "1", "3");
    bool abierta = false;
    QStringList durante;
    forms::InterceptModal usuario([&](forms::Ventana& pregunta) {
        QTest::keyClick(v.get(), Qt::Key_Escape);
        QTest::mouseClick(v->control("Cancela").widget(), Qt::LeftButton);
        testkit::clickTypeAndTab(v->control("Text1", 5), "3");
        abierta = v->isVisible();
        durante = cajas(*v, 8);
        for (const char* nombre : {"Command1", "Command2", "Command3"})
            if (pregunta.control(nombre).prop("Caption").toString() == "Todos")
                pregunta.control(nombre).fire(forms::Evento::Click);
    });
    testkit::press(*v, "TrasladarDatos");
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(durante, QStringList({"00001", "TALLERES DE PRUEBA, S.L.", "03", "Marzo", "00001",
                                    "GARCIA LOPEZ, ANA", "00003", "PEREZ GIL, EVA"}));
    for (const char* trabajador : {"00001", "00002", "00003"})
        EXPECT_EQ(lineasDe(trabajador), QStringList({QString("03 %1 001 001 TM 150000").arg(trabajador),
                                                     QString("03 %1 001 007 TM 8000").arg(trabajador)}))
            << trabajador;
    EXPECT_EQ(mensajes.prompts().last(),
              "Se ha traspasado el convenio de la empresa a 3 trabajadores y situaciones.");
}

// A run that fails midway keeps the employees done before it, and leaves the one it failed on as it was.
TEST_F(TPTest, AFailedRunKeepsEachSituationWhole) {
    auto v = abreTP();
    Prompt prompt({"Todos"});
    rango(*v, "1", "3", "1", "3");
    {
        testkit::FailingTable falla(anio(), "ConTrabajadorConceptos", "INSERT",
                                    "NEW.campo1 = '00002' AND NEW.campo3 = '007'");
        testkit::press(*v, "TrasladarDatos");
    }
    EXPECT_EQ(lineasDe("00001").size(), 2);
    EXPECT_TRUE(lineasDe("00001").contains("03 00001 001 007 TM 8000"));
    EXPECT_EQ(lineasDe("00002"), QStringList({"03 00002 001 001 TM 100000", "03 00002 001 004 L 500"}));
    EXPECT_TRUE(lineasDe("00003").isEmpty()) << "the run ended there";
    ASSERT_GE(mensajes.prompts().size(), 2);
    EXPECT_EQ(mensajes.prompts().last(),
              "Se ha traspasado el convenio de la empresa a 1 trabajador y situación.");
}

// Another company typed is checked on its own tables, opened into the library's slots (never the caller's),
// and the library's slots are the active company's again once the window closes.
TEST_F(TPTest, AnotherCompanyIsCheckedOnItsOwnTables) {
    const QString datos = e.sesion.RutaDatos;
    ASSERT_TRUE(QFile::copy(datos + "NOM00001.MDB", datos + "NOM00002.MDB"));
    ASSERT_TRUE(QFile::copy(datos + "N0000101.MDB", datos + "N0000201.MDB"));
    ASSERT_TRUE(QFile::copy(datos + "DOC00001.MDB", datos + "DOC00002.MDB"));
    dao::DBEngine::OpenDatabase(datos + "NOM00002.MDB")
        ->Execute("DELETE FROM TrabajadoresFijo WHERE campo0 = '00003'");
    e.anade(ranuras::Empresas,
            {{campos::Empresas::campo0, "00002"}, {campos::Empresas::campo5, "OTRA, S.A."}});
    const auto delLlamador = e.sesion.tabla(ranuras::TrabajadoresFijo);
    auto v = abreTP();
    rango(*v, "2", "3", "1", "");
    EXPECT_EQ(cajas(*v, 8).mid(0, 2), QStringList({"00002", "OTRA, S.A."}));
    EXPECT_EQ(TablaPactor(moduloPactor().sesion, ranuras::TrabajadoresFijo).RecordCount(), 2);
    testkit::setBox(*v, 7, "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existen datos para ese tarabajador en este año"});
    EXPECT_EQ(e.sesion.tabla(ranuras::TrabajadoresFijo), delLlamador) << "the caller's slots stay";
    testkit::press(*v, "Salir");
    EXPECT_EQ(TablaPactor(moduloPactor().sesion, ranuras::TrabajadoresFijo).RecordCount(), 3);
}

// A general agreement goes down the levels: into the company (the second time over the company's copy, once
// the user agrees), then by the transfer into employees 1 to 3 for March, whose payslips the payroll run
// then computes with its lines.
TEST_F(TPTest, AGeneralAgreementBroughtDownIsWhatThePayslipsCompute) {
    namespace gc = campos::ConGeneralConceptos;
    empresa_nominas::Campos salario{
        {gc::campo0, "0000005"}, {gc::campo1, "OFICINAS"}, {gc::campo2, "01"},
        {gc::campo3, "OFICIAL"}, {gc::campo4, "001"},      {gc::campo5, "SAL.BASE"},
        {gc::campo6, "TM"},      {gc::campo7, "A"},        {gc::campo20, "200000"}};
    for (int marca : {gc::campo8, gc::campo11, gc::campo12, gc::campo13, gc::campo14, gc::campo15,
                      gc::campo16, gc::campo17, gc::campo18})
        salario[marca] = "X";
    e.anade(ranuras::ConGeneralConceptos, salario);
    for (int vez = 0; vez < 2; ++vez) {
        auto empresa = MConEmpresa(sesion);
        empresa->Show();
        escribe(*empresa, "Text1", 1, "5");
        testkit::pressKey(*empresa, Qt::Key_Tab);
        mensajes.answer(forms::vbYes);
        testkit::press(*empresa, "TrasladarDatos");
        testkit::press(*empresa, "Grabar");
    }
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"Esta tabla ya contiene datos para este concepto , ¿desea reemplazarla?"});
    dao::Recordset& situaciones = *e.sesion.tabla(ranuras::TrabajadoresVar);
    for (situaciones.MoveFirst(); !situaciones.Eof(); situaciones.MoveNext()) {
        situaciones.Edit();
        situaciones.setValue(campos::TrabajadoresVar::campo10, "0000005");
        situaciones.Update();
    }
    auto v = abreTP();
    {
        Prompt prompt({"Todos"});
        rango(*v, "1", "3", "1", "3");
        testkit::press(*v, "TrasladarDatos");
    }
    EXPECT_EQ(lineasGuardadas().filter(" 001 001 TM 200000").size(), 3);

    empresa_nominas::DialogoGrabado dialogo;
    e.ejecuta(e.estado("03"), {"00001", "00002", "00003"}, dialogo);
    QStringList salarios;
    for (const QStringList& fila : e.filas("HistoricoCon"))
        if (fila[campos::HistoricoCon::campo1] == "03" && fila[campos::HistoricoCon::campo4] == "001")
            salarios << fila[campos::HistoricoCon::campo2] + " " + fila[campos::HistoricoCon::campo5];
    EXPECT_EQ(salarios, QStringList({"00001 200000", "00002 200000", "00003 200000"}));
}

// What ValidaDatos refuses writes nothing.
TEST_F(TPTest, AnIncompleteRangeWritesNothing) {
    auto v = abreTP();
    rango(*v, "1", "3", "1", "");
    // A last employee of three characters, not left.
    v->control("Text1", 7).setProp("Text", "002");
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso introducir el Número del Trabajador"});
    EXPECT_EQ(lineasGuardadas().size(), 4);
    EXPECT_EQ(cajas(*v, 8), QStringList(8, QString()));
}

} // namespace
} // namespace pactor::prueba
