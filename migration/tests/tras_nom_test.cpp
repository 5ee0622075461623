// The migration window reached through the library's entry, as the main program's menu entry calls it:
// the run's branches as a table of cases, the code boxes and their lookups.
#include "entorno_tras_nom.h"

#include "migration/dos/tests/entorno_dos.h"
#include "migration/modulo_traspaso.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"
#include "platform/forms/buttons.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"
#include "platform/system/help.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QTimer>

namespace traspaso::prueba {
namespace {

constexpr int Todo = -1;
const char* const NoTocada = nullptr;

const QString Pregunta = QString::fromUtf8(
    "Ya existe una empresa en windows con ese código ¿desea sobreescribirla y perder todos sus datos?");

// The end of a run that wrote company 00010, whose year has no work centre: "{datos}" stands for the data
// folder, "{C}" for the folder of drive C:.
const QString SinCentro = QString::fromUtf8(
    "La empresa 00010 no tiene ningún centro de trabajo en el año 02: antes de abrir sus trabajadores o su "
    "histórico, active la empresa y dé de alta un centro en Archivos › Centros.");
QString terminado(const char* traido) {
    return "Traspaso terminado. Datos escritos en {datos}:\n" + QString::fromUtf8(traido) + "\n\n" +
           SinCentro;
}
const char* const Empresa10 = "- Empresa 00010: TALLERES DOS, S.L.";

// The prompts with the folders of the case's own.
QStringList enSusCarpetas(QStringList prompts, const EntornoTrasNom& e) {
    for (QString& p : prompts)
        p.replace("{datos}", e.llamador.RutaDatos).replace("{C}", e.programa.programFolder() + "C");
    return prompts;
}

// What the user does: the program code, the groups ticked (Todo for "Todo"), what is typed into the DOS
// company's box (NoTocada: the box left untouched), the target's and the year's.
struct Entrada {
    const char* programa;
    std::vector<int> grupos;
    const char* dos;
    const char* windows;
    const char* anio;
};
// What is there before: company 00010 on file, the DOS folder; the answers to the questions.
struct Antes {
    bool existente;
    bool carpeta;
    std::vector<int> respuestas = {};
};
// What the run gives: the messages shown; company 00010 taken from DOS company 001; the general agreement
// lines; company 00010's agreement lines (-1 without its database); the window cleared for the next company.
struct Despues {
    QStringList mensajes;
    bool empresa;
    int generales;
    int deEmpresa;
    bool limpia;
};
struct Caso {
    const char* nombre;
    Entrada entrada;
    Antes antes;
    Despues despues;
};

// One case over a data folder of its own: the window cleared or not, as the user saw it after the run.
class UnCaso : public EntornoTrasNom {
public:
    bool ejecuta(const Entrada& e, const Antes& a) {
        if (a.carpeta) ficherosDos(QString(e.programa) == "04" ? "Druvel" : "Tolvaran");
        if (!a.carpeta) QDir(programa.programFolder() + "C/Druvel").removeRecursively();
        if (a.existente) empresaExistente();
        for (int r : a.respuestas) mensajes.answer(r);
        QStringList limpia;
        abre(e.programa, [&](forms::Ventana& v) {
            if (e.dos) testkit::setBox(v, 1, e.dos);
            if (e.windows) testkit::setBox(v, 2, e.windows);
            testkit::typeInto(v, "Text3", -1, e.anio);
            for (int g : e.grupos)
                v.get<forms::CheckBox>(g == Todo ? "Check2" : "Check1", g == Todo ? -1 : g).SetValue(1);
            testkit::press(v, "PasoW");
            limpia << testkit::boxText(v, 1) << testkit::boxText(v, 2);
            for (int g = 0; g < 7; ++g)
                limpia << QString::number(v.get<forms::CheckBox>("Check1", g).Value());
            testkit::press(v, "Salir");
        });
        return limpia == QStringList({"", ""}) + QStringList(7, "0");
    }
};

TEST(TrasNom, TheRunsBranches) {
    const int Si = forms::vbYes, No = forms::vbNo;
    const QString debePrimero = "Debe primero traspasar la empresa ";
    const QString sinCarpeta = "No se encuentra la carpeta {C}/Druvel (\\Druvel\\ de la unidad C:): ";
    const Antes nueva{false, true}, existente{true, true};
    const Caso casos[] = {
        {"the company alone, new",
         {"05", {1}, "1", "10", "02"},
         nueva,
         {{terminado(Empresa10)}, true, 0, -1, true}},
        {"all with 05: the hidden groups too, from \\Tolvaran\\; the employee files it lacks are told",
         {"05", {Todo}, "1", "10", "02"},
         nueva,
         {{QString::fromUtf8(
               "Traspaso incompleto. Datos escritos en {datos}:\n- Empresa 00010: TALLERES DOS, "
               "S.L.\n- Convenios generales: 2 líneas.\n- Convenios de la empresa: 2 líneas.\n\n"
               "Faltan datos:\n- No está el fichero Trab001.Asc en {C}/Tolvaran.\n- No está el "
               "fichero Con001.asc en {C}/Tolvaran.\n- No está el fichero Hist001.asc en "
               "{C}/Tolvaran.\n- No está el fichero Inc001.asc en {C}/Tolvaran.\n\n") +
           SinCentro},
          true,
          2,
          2,
          true}},
        {"the general agreements alone: no code checked, the company step with what the DOS box holds (left "
         "empty, the file's first company)",
         {"04", {0}, NoTocada, "10", "02"},
         nueva,
         {{terminado("- Empresa 00010: TALLERES DOS, S.L.\n- Convenios generales: 2 líneas.")},
          true,
          2,
          -1,
          true}},
        {"the incidents alone for a new company",
         {"04", {6}, NoTocada, "10", "02"},
         nueva,
         {{debePrimero}, false, 0, -1, true}},
        {"no group for a new company",
         {"04", {}, "1", "10", "02"},
         nueva,
         {{debePrimero}, false, 0, -1, true}},
        {"no group for a company on file",
         {"04", {}, "1", "10", "02"},
         existente,
         {{QString::fromUtf8("Traspaso terminado: no se ha escrito ningún dato.")}, false, 0, 1, true}},
        {"an overwrite refused",
         {"04", {1, 2}, "1", "10", "02"},
         {true, true, {No}},
         {{Pregunta}, false, 0, 1, true}},
        {"an overwrite with the company's agreements",
         {"04", {1, 2}, "1", "10", "02"},
         {true, true, {Si}},
         {{Pregunta, terminado("- Empresa 00010: TALLERES DOS, S.L.\n- Convenios de la empresa: 2 líneas.")},
          true,
          0,
          2,
          true}},
        {"a new company with both levels of agreements",
         {"04", {0, 1, 2}, "1", "10", "02"},
         nueva,
         {{terminado(
              "- Empresa 00010: TALLERES DOS, S.L.\n- Convenios generales: 2 líneas.\n- Convenios de la "
              "empresa: 2 líneas.")},
          true,
          2,
          2,
          true}},
        {"no DOS folder: the steps that read it end, the run goes on and says what it did not find",
         {"04", {0}, NoTocada, "10", "02"},
         {false, false},
         {{sinCarpeta + "Empresas.asc",
           QString::fromUtf8("Traspaso incompleto: no se ha escrito ningún dato.\n\nFaltan datos:\n- ") +
               sinCarpeta + "ConGen.asc, PagasGen.asc, Empresas.asc."},
          false,
          0,
          -1,
          true}},
        {"no DOS folder for the company: the check says so",
         {"04", {1}, "1", "10", "02"},
         {false, false},
         {{sinCarpeta + "Empresas.asc", sinCarpeta + "Empresas.asc"}, false, 0, -1, false}},
        {"a year of one digit is written with two",
         {"05", {1}, "1", "10", "2"},
         nueva,
         {{terminado(Empresa10)}, true, 0, -1, true}},
        {"no year",
         {"05", {1}, "1", "10", ""},
         nueva,
         {{QString::fromUtf8("El año de traspaso debe tener dos cifras")}, false, 0, -1, false}},
        {"a DOS company the file lacks",
         {"04", {1}, "7", "10", "02"},
         nueva,
         {{"No existe esa empresa en D.O.S."}, false, 0, -1, false}},
        {"a company's agreements for a new company without its company",
         {"04", {2}, "1", "10", "02"},
         nueva,
         {{debePrimero}, false, 0, -1, true}},
        {"no target company",
         {"04", {1}, "1", NoTocada, "02"},
         nueva,
         {{"Es preciso especificar Empresa Windows :"}, false, 0, -1, false}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        UnCaso unCaso;
        const Despues& d = c.despues;
        EXPECT_EQ(unCaso.ejecuta(c.entrada, c.antes), d.limpia);
        EXPECT_EQ(unCaso.mensajes.prompts(), enSusCarpetas(d.mensajes, unCaso));
        const auto empresa = unCaso.filas("EMPRESAS.MDB", "Empresas", 6);
        const bool escrita = std::any_of(empresa.begin(), empresa.end(), [](const QStringList& f) {
            return f[0] == "00010" && f[5].startsWith("TALLERES DOS");
        });
        EXPECT_EQ(escrita, d.empresa);
        EXPECT_EQ(int(unCaso.filas("EMPRESAS.MDB", "ConGeneralConceptos", 1).size()), d.generales);
        const auto lineas = unCaso.filas("NOM00010.MDB", "ConEmpresaConceptos", 2);
        EXPECT_EQ(schema::ficheroEnDatos(unCaso.llamador.RutaDatos, "NOM00010.MDB").isEmpty()
                      ? -1
                      : int(lineas.size()),
                  d.deEmpresa);
        EXPECT_TRUE(unCaso.tablasDeLaSesion()) << "the session's company and its tables are back";
    }
}

} // namespace
} // namespace traspaso::prueba

namespace traspaso::prueba {
namespace {

using testkit::boxText;
using testkit::setBox;

QString nombreEn(const forms::Ventana& v, int caja) {
    return v.control("Text2", caja).prop("Text").toString();
}

// The program code "05" shows three groups and "Todo", the company, employees and history; its folder is
// \Tolvaran\. The window gives the program its help file.
TEST(TrasNom, TheCodeBoxesTakeTheirCompaniesNames) {
    EntornoTrasNom e;
    e.ficherosDos("Tolvaran");
    QStringList vistos;
    sys::help().setHelpFile("Otra.hlp");
    e.abre("05", [&](forms::Ventana& v) {
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        EXPECT_EQ(sys::help().helpFile(), files::programFolder() + "Druvel.hlp");
        EXPECT_EQ(v.HelpContextID(), 3005);
        EXPECT_EQ(v.control("Text3").prop("Text").toString(), "02") << "the working date's year";
        for (int g = 0; g < 7; ++g)
            if (v.control("Check1", g).Visible()) vistos << v.control("Check1", g).prop("Caption").toString();
        EXPECT_EQ(v.control("Check1", 3).Top(), 1080);

        // Left empty, the DOS box takes the file's first company.
        setBox(v, 1, "");
        setBox(v, 2, "");
        EXPECT_EQ(boxText(v, 1), "001");
        EXPECT_EQ(nombreEn(v, 1), QString("TALLERES DOS, S.L.").leftJustified(35));
        // Left empty, the target box proposes the next after the companies on file.
        setBox(v, 1, "9");
        EXPECT_EQ(boxText(v, 2), "00002");
        EXPECT_EQ(nombreEn(v, 2), "Empresa Inexistente");
        testkit::enterBox(v, 2);
        EXPECT_EQ(boxText(v, 1), "009");
        EXPECT_EQ(nombreEn(v, 1), "No existe la empresa");
        setBox(v, 2, "1");
        setBox(v, 1, "2");
        EXPECT_EQ(boxText(v, 2), "00001");
        EXPECT_EQ(nombreEn(v, 2), "TALLERES ZUBIRI, S.L.");

        // Escape does nothing while both codes are there, and closes once one is empty.
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_TRUE(v.isLoaded());
        setBox(v, 2, " ");
        v.control("Text1", 2).setProp("Text", QString());
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_FALSE(v.isLoaded());
    });
    EXPECT_EQ(vistos, QStringList({"Empresas", "Trabajadores", QString::fromUtf8("Histórico")}));
    EXPECT_TRUE(e.mensajes.prompts().isEmpty()) << e.mensajes.prompts().join(" | ").toStdString();
}

// Every company of the DOS file is listed, however many it holds; a cancelled lookup empties both boxes.
TEST(TrasNom, TheDosLookupListsEveryCompany) {
    EntornoTrasNom e;
    QList<QByteArray> empresas;
    for (int i = 1; i <= 250; ++i) {
        const QString codigo = QString::number(i).rightJustified(3, u'0');
        empresas << registroDos(1202, {{1, codigo}, {39, QString::fromUtf8("EMPRESA Ñ ") + codigo}});
    }
    e.dos("Druvel", "Empresas.asc", empresas);
    e.abre("04", [&](forms::Ventana& v) {
        const auto consulta = [&v] { testkit::press(v, "Image1", 1); };
        const testkit::LookupList lista = testkit::pickFromLookup(consulta, "250");
        EXPECT_EQ(lista.lines.size(), 250);
        EXPECT_EQ(lista.title, "Consulta de Consulta de Empresas de Ms-Dos")
            << "the dialog's caption before its name";
        EXPECT_EQ(lista.lines.value(1), "002   " + QString::fromUtf8("EMPRESA Ñ 002").leftJustified(35));
        EXPECT_EQ(boxText(v, 1), "250");
        EXPECT_EQ(nombreEn(v, 1), QString::fromUtf8("EMPRESA Ñ 250").leftJustified(35));
        testkit::pickFromLookup(consulta, "");
        EXPECT_EQ(boxText(v, 1), "");
        EXPECT_EQ(nombreEn(v, 1), "");

        // The companies on file, by name: the code comes after it.
        testkit::pickFromLookup([&v] { testkit::press(v, "Image1", 2); }, "TALLERES ZUBIRI");
        EXPECT_EQ(boxText(v, 2), "00001");
        testkit::press(v, "Salir");
    });
    EXPECT_TRUE(e.mensajes.prompts().isEmpty()) << e.mensajes.prompts().join(" | ").toStdString();
}

// With no company in the DOS file the DOS box stays empty, and a run that needs it says so.
TEST(TrasNom, ARunWithoutTheDosCompanyAsksForIt) {
    EntornoTrasNom e;
    e.dos("Druvel", "Empresas.asc", {});
    e.abre("04", [&](forms::Ventana& v) {
        setBox(v, 1, "");
        setBox(v, 2, "10");
        v.get<forms::CheckBox>("Check1", 1).SetValue(1);
        testkit::press(v, "PasoW");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(e.mensajes.prompts(), QStringList{"Es preciso especificar Empresa Ms-Dos .:"});
}

} // namespace
} // namespace traspaso::prueba

namespace traspaso::prueba {
namespace {

// Without a folder for drive C: the run says where to give it one, and not that the DOS company is missing.
TEST(TrasNom, DriveCWithoutAFolderIsToldAndTheRunEnds) {
    EntornoTrasNom e;
    files::setConfiguredDrive(u'C', QString());
    e.abre("04", [&](forms::Ventana& v) {
        v.control("Text1", 1).setProp("Text", "001");
        setBox(v, 2, "10");
        v.get<forms::CheckBox>("Check1", 1).SetValue(1);
        const qsizetype antes = e.mensajes.prompts().size();
        testkit::press(v, "PasoW");
        ASSERT_EQ(e.mensajes.prompts().size(), antes + 1);
        EXPECT_TRUE(e.mensajes.prompts().last().endsWith(files::driveWithoutFolder(u'C').description()))
            << e.mensajes.prompts().last().toStdString();
        testkit::press(v, "Salir");
    });
    EXPECT_TRUE(e.filas("EMPRESAS.MDB", "Empresas", 1).size() == 1) << "nothing written";
}

// A step that fails with another error than a missing DOS folder ends the run in the error box: nothing of
// the step stays, the window keeps what was asked, and the session's company is back with its tables.
TEST(TrasNom, AFailingStepIsShownAndTheSessionsCompanyComesBack) {
    EntornoTrasNom e;
    e.ficherosDos("Druvel");
    std::optional<testkit::FailingTable> falla;
    e.mensajes.whileNextShown([&] { falla.reset(); });
    e.abre("04", [&](forms::Ventana& v) {
        falla.emplace(e.llamador.RutaDatos + "EMPRESAS.MDB", "ConGeneralConceptos", "INSERT",
                      "NEW.campo4 = '002'");
        setBox(v, 1, "1");
        setBox(v, 2, "10");
        v.get<forms::CheckBox>("Check1", 0).SetValue(1);
        v.get<forms::CheckBox>("Check1", 1).SetValue(1);
        testkit::press(v, "PasoW");
        EXPECT_EQ(boxText(v, 1), "001") << "the window is not cleared";
        EXPECT_EQ(v.get<forms::CheckBox>("Check1", 0).Value(), 1);
        testkit::press(v, "Salir");
    });
    ASSERT_EQ(e.mensajes.prompts().size(), 1);
    EXPECT_TRUE(e.filas("EMPRESAS.MDB", "ConGeneralConceptos", 1).empty());
    EXPECT_TRUE(e.filas("EMPRESAS.MDB", "Empresas", 1).size() == 1)
        << "the run ended before the company step";
    EXPECT_TRUE(e.tablasDeLaSesion());
}

} // namespace
} // namespace traspaso::prueba

namespace traspaso::prueba {
namespace {

// The target company's work tables, which the employee pass fills, are emptied when the run ends.
TEST(TrasNom, TheTargetsWorkTablesAreEmptiedWhenTheRunEnds) {
    EntornoTrasNom e;
    e.ficherosDos("Druvel");
    e.empresaExistente();
    testkit::buildTables(
        e.llamador.RutaDatos, "NOM00010.MDB", schema::DatabaseKind::Company,
        {{"Temp", {testkit::rowWith({{0, "005"}})}}, {"Temp3", {testkit::rowWith({{0, "005"}})}}});
    e.abre("04", [&](forms::Ventana& v) {
        setBox(v, 1, "1");
        setBox(v, 2, "10");
        v.get<forms::CheckBox>("Check1", 2).SetValue(1);
        testkit::press(v, "PasoW");
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(e.mensajes.prompts(), enSusCarpetas({terminado("- Convenios de la empresa: 2 líneas.")}, e));
    EXPECT_EQ(e.filas("NOM00010.MDB", "ConEmpresaConceptos", 2).size(), 3u) << "the old line and the DOS two";
    EXPECT_TRUE(e.filas("NOM00010.MDB", "Temp", 1).empty());
    EXPECT_TRUE(e.filas("NOM00010.MDB", "Temp3", 1).empty());
    EXPECT_TRUE(e.tablasDeLaSesion());
}

// From the menu: the employees of a company on file, one person of two DOS records, with an incident; a
// second run asks before it writes them over, and No leaves them.
TEST(TrasNom, TheEmployeeGroupsTakeTheWorkersOver) {
    EntornoTrasNom e;
    e.ficherosDos("Druvel");
    e.empresaExistente();
    const auto trabajador = [](const char* codigo, const char* alta) {
        return registroDos(1002, {{1, codigo}, {4, "311111111111"}, {16, "GARCIA LOPEZ JUAN"}, {245, alta}});
    };
    e.dos("Druvel", "Trab001.Asc", {trabajador("004", "010390"), trabajador("009", "010595")});
    e.dos("Druvel", "Inc001.asc", {registroDos(226, {{1, "009"}, {4, "07"}, {6, "01082001"}})});
    const auto corre = [&] {
        e.abre("04", [&](forms::Ventana& v) {
            setBox(v, 1, "1");
            setBox(v, 2, "10");
            v.get<forms::CheckBox>("Check1", 3).SetValue(1);
            v.get<forms::CheckBox>("Check1", 6).SetValue(1);
            testkit::press(v, "PasoW");
            EXPECT_EQ(v.control("Label1").prop("Caption").toString(), "");
            testkit::press(v, "Salir");
        });
    };
    corre();
    EXPECT_EQ(e.mensajes.prompts(),
              enSusCarpetas({terminado("- Trabajadores: 1, con 2 situaciones.\n- Incidencias: 1.")}, e));
    EXPECT_EQ(e.filas("NOM00010.MDB", "TrabajadoresFijo", 4),
              (std::vector<QStringList>{{"00004", "GARCIA", "LOPEZ", "JUAN"}}));
    EXPECT_EQ(e.filas("NOM00010.MDB", "TrabajadoresVar", 2),
              (std::vector<QStringList>{{"00004", "001"}, {"00004", "002"}}));
    EXPECT_EQ(e.filas("NOM00010.MDB", "TincidenciasESP", 3),
              (std::vector<QStringList>{{"00004", "GARCIA LOPEZ, JUAN", "1"}}));
    EXPECT_TRUE(e.filas("NOM00010.MDB", "Temp", 1).empty());
    EXPECT_TRUE(e.tablasDeLaSesion());

    e.mensajes.answer(forms::vbNo);
    corre();
    EXPECT_EQ(
        e.mensajes.prompts().last(),
        QString::fromUtf8("Atencion: Existen trabajadores dados de alta para esta empresa ¿desea "
                          "sobreescribirlos?\nSe sustituirán los datos y las situaciones de los trabajadores "
                          "que trae el fichero: 00004. Los demás trabajadores de la empresa no cambian."));
    EXPECT_EQ(e.filas("NOM00010.MDB", "TrabajadoresVar", 2).size(), 2u);
    EXPECT_TRUE(e.tablasDeLaSesion());
}

// A click on PasoW that arrives while the run lets events through (queued before the button went off)
// starts nothing, and the window is not closed under the run: one migration, its workers written once.
TEST(TrasNom, ASecondClickDuringTheRunIsIgnored) {
    EntornoTrasNom e;
    e.ficherosDos("Druvel");
    e.empresaExistente();
    e.dos("Druvel", "Trab001.Asc",
          {registroDos(1002, {{1, "004"}, {4, "311111111111"}, {16, "GARCIA LOPEZ JUAN"}, {245, "010390"}}),
           registroDos(1002, {{1, "009"}, {4, "322222222222"}, {16, "RUIZ PEREZ ANA"}, {245, "010595"}})});
    bool apagados = false, abierta = false;
    e.abre("04", [&](forms::Ventana& v) {
        setBox(v, 1, "1");
        setBox(v, 2, "10");
        v.get<forms::CheckBox>("Check1", 3).SetValue(1);
        QTimer::singleShot(0, &v, [&] {
            apagados = !v.control("PasoW").Enabled() && !v.control("Salir").Enabled();
            testkit::press(v, "PasoW");
            testkit::press(v, "Salir");
            abierta = v.isLoaded();
        });
        testkit::press(v, "PasoW");
        EXPECT_TRUE(v.control("PasoW").Enabled());
        EXPECT_TRUE(v.control("Salir").Enabled());
        testkit::press(v, "Salir");
        EXPECT_FALSE(v.isLoaded()) << "the window closes once the run is over";
    });
    EXPECT_TRUE(apagados) << "PasoW and Salir are off during the run";
    EXPECT_TRUE(abierta);
    EXPECT_EQ(e.mensajes.prompts(), enSusCarpetas({terminado("- Trabajadores: 2, con 2 situaciones.")}, e));
    EXPECT_EQ(e.filas("NOM00010.MDB", "TrabajadoresVar", 2),
              (std::vector<QStringList>{{"00004", "001"}, {"00009", "001"}}));
    EXPECT_TRUE(e.tablasDeLaSesion());
}

// From the menu with "Histórico" ticked: the employee's payslip of the DOS history file and its arrears, each
// with its contribution line; the lines whose hours pass 999 are named at the end.
TEST(TrasNom, TheHistoryGroupTakesThePayslipsOver) {
    EntornoTrasNom e;
    e.ficherosDos("Druvel");
    e.empresaExistente();
    // Daily hours 40 at 432, over 30 days.
    e.dos("Druvel", "Trab001.Asc",
          {registroDos(1002, {{1, "004"}, {16, "GARCIA LOPEZ JUAN"}, {245, "010390"}, {432, "     40"}})});
    e.dos("Druvel", "Hist001.asc",
          {registroDos(602, {{1, "03N004"},
                             {7, " 100000"},
                             {105, "30"},
                             {137, " 150000"},
                             {144, "   2000"},
                             {157, " 150000"},
                             {164, "   2000"},
                             {375, "  98000"},
                             {382, "   1700"}})});
    e.abre("04", [&](forms::Ventana& v) {
        setBox(v, 1, "1");
        setBox(v, 2, "10");
        testkit::typeInto(v, "Text3", -1, "02");
        v.get<forms::CheckBox>("Check1", 3).SetValue(1);
        v.get<forms::CheckBox>("Check1", 5).SetValue(1);
        testkit::press(v, "PasoW");
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(
        e.mensajes.prompts(),
        enSusCarpetas({QString::fromUtf8("Se han traspasado sin horas las líneas de cotización de estas "
                                         "nóminas, cuyas horas pasan de 999: trabajador 00004, mes 03"),
                       terminado("- Trabajadores: 1, con 1 situación.\n- Histórico: 2 nóminas.")},
                      e));
    EXPECT_EQ(e.filas("N0001002.MDB", "Historico", 4),
              (std::vector<QStringList>{{"30", "03", "00004", "001"}, {"1 ", "03", "00004", "001"}}))
        << "the arrears first";
    std::vector<QStringList> lineas;
    for (const QStringList& f : e.filas("N0001002.MDB", "HistoricoTc", 20))
        lineas.push_back({f[0], f[1], f[2], f[3], f[7], f[10], f[11], f[18]});
    EXPECT_EQ(lineas, (std::vector<QStringList>{{"30", "03", "00004", "001", "01", "00", "2000", ""},
                                                {"1 ", "03", "00004", "001", "01", "00", "150000", ""}}));
    EXPECT_TRUE(e.tablasDeLaSesion());
}

} // namespace
} // namespace traspaso::prueba
