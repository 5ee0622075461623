// Payroll runs started from the main program's entry "Cálculo de Nóminas", with the real payroll library,
// over a company of 2002 in euros whose agreement was set up for March: runs that calculate nothing say why.
#include "empresa_creada.h"
#include "empresa_nominas.h"

#include "main/app/llamada_libreria.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "testkit/read_only_folder.h"
#include "testkit/registry.h"
#include "testkit/window_actions.h"

#include "platform/com/registration.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

using empresa_nominas::Trabajador;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kLuis{"00002",          "SANCHEZ", "RUIZ", "LUIS", "22222222J",
                       "OFICIAL ADMIN.", "100",     "",     "",     "12"};

class CalculoDesdeMenu : public ::testing::Test {
protected:
    CalculoDesdeMenu() : e("02", "E") {
        for (const char* libreria : {"Estadol", "Rendak", "Vistor"})
            com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
        rt::setClock([] { return QDateTime(QDate(2002, 7, 31), QTime(10, 0)); });
        e.sesion.FechaTrabajo = rt::DateValue(QStringLiteral("31/07/2002"));
        e.centro();
        e.anadeTrabajador(kAna, 1);
        e.anadeTrabajador(kLuis, 2);
        for (const Trabajador& t : {kAna, kLuis}) e.lineas(t.codigo, "03", "900,00", "3,00");
        records::empresa_activa::Nombre.graba(e.sesion.RegEmpresaActiva, "TALLERES DE PRUEBA, S.L.");
        static_cast<store::Sesion&>(sesion) = e.sesion;
    }
    ~CalculoDesdeMenu() override {
        sesion.MiT.assign(session::kRecordsetSlots, nullptr);
        rt::setClock({});
    }

    // The run dialog from its menu entry, worked by `usuario`; the windows it opens go to `otra` (or are
    // closed at once). The names of the windows it opened.
    QStringList desdeElMenu(const std::function<void(forms::Ventana&)>& usuario,
                            const std::function<void(forms::Ventana&)>& otra = {}) {
        QStringList vistas;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            vistas << v.Name();
            if (v.Name() != QLatin1String("MCalculoNomina")) {
                if (otra) return otra(v);
                return testkit::pressKey(v, Qt::Key_Escape);
            }
            usuario(v);
            testkit::press(v, "Salir");
        });
        LlamadaLibreria llamada(sesion, pantalla);
        EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(QStringLiteral("mnucalculonomina"))));
        EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
        EXPECT_FALSE(vistas.isEmpty());
        if (!vistas.isEmpty()) vistas.removeFirst();
        return vistas;
    }

    // Company 00001 and its workers `desde` to `hasta` for month `mes`, typed; "Paga" chosen for an extra
    // pay.
    static void selecciona(forms::Ventana& v, const QString& desde, const QString& hasta, const QString& mes,
                           bool paga) {
        testkit::typeInto(v, 1, "1");
        testkit::typeInto(v, 3, "1");
        testkit::enterBox(v, 13);
        testkit::typeInto(v, 5, desde);
        testkit::typeInto(v, 7, hasta);
        if (!mes.isEmpty()) testkit::typeInto(v, 13, mes);
        v.control("Text2").SetFocus();
        if (paga) QTest::mouseClick(v.control("opcion", 1).widget(), Qt::LeftButton, {}, QPoint(6, 6));
    }

    std::vector<QStringList> historia() const { return e.filas("Historico"); }

    empresa_nominas::EmpresaNominas e;
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    PantallaAnotada pantalla;
};

// The prompts shown since `desde`.
QStringList desde(const forms::ScriptedMessages& mensajes, qsizetype desde) {
    return mensajes.prompts().mid(desde);
}

// A run whose only payslip has nothing to calculate says whose and why, opens no viewer and stores nothing:
// an extra pay in July of an agreement set up for March (the carry-over copies only the month before), the
// first month of a year whose year before has no database, and an extra pay in a month in which no pay of
// the worker's agreement falls due.
TEST_F(CalculoDesdeMenu, ARunThatCalculatesNothingSaysWhyAndOpensNoViewer) {
    e.lineas(kLuis.codigo, "06", "900,00", "3,00");
    e.pagas(kLuis.codigo, "06", {{"12", "0107", "3112"}});
    const struct {
        const char* trabajador;
        const char* mes;
        bool paga;
        const char* aviso;
    } casos[] = {
        {"1", "7", true,
         "00001 GARCIA LOPEZ, ANA (situación 001) no tiene conceptos en el mes 07/02 ni en el 06/02, de "
         "donde "
         "se traspasan: Convenio › Traspaso de Convenio."},
        {"1", "1", false,
         "00001 GARCIA LOPEZ, ANA (situación 001) no tiene conceptos en el mes 01/02 ni en el 12/01, de "
         "donde "
         "se traspasan: Convenio › Traspaso de Convenio."},
        {"2", "7", true,
         "00002 SANCHEZ RUIZ, LUIS (situación 001) no tiene paga extra en el mes 07/02: Convenio › Convenio "
         "del Trabajador."},
    };
    for (const auto& caso : casos) {
        qsizetype antes = 0;
        const QStringList vistas = desdeElMenu([&](forms::Ventana& v) {
            selecciona(v, caso.trabajador, caso.trabajador, caso.mes, caso.paga);
            antes = mensajes.prompts().size();
            testkit::press(v, "Pantalla");
        });
        EXPECT_EQ(vistas, QStringList()) << caso.aviso;
        EXPECT_EQ(desde(mensajes, antes), QStringList{QStringLiteral("No se han calculado estas nóminas:\n") +
                                                      QString::fromUtf8(caso.aviso)});
    }
    for (const QStringList& f : historia()) ADD_FAILURE() << f.join('|').toStdString();
}

// In a run where one worker's payslip is calculated and another's is not, the viewer pages the one calculated
// and the run names the other; the one calculated, of no net pay, is named as not stored.
TEST_F(CalculoDesdeMenu, TheViewerPagesOnlyThePayslipsTheRunCalculated) {
    e.lineas(kAna.codigo, "06", "900,00", "3,00");
    e.pagas(kAna.codigo, "06", {{"07", "0101", "3006"}});
    qsizetype antes = 0;
    QStringList vistos;
    desdeElMenu(
        [&](forms::Ventana& v) {
            selecciona(v, "1", "2", "7", true);
            antes = mensajes.prompts().size();
            testkit::press(v, "Pantalla");
        },
        [&](forms::Ventana& visor) {
            vistos << testkit::boxText(visor, 3);
            testkit::press(visor, "Siguiente");
            vistos << testkit::boxText(visor, 3);
            testkit::pressKey(visor, Qt::Key_Escape);
        });
    EXPECT_EQ(vistos, QStringList({"GARCIA LOPEZ, ANA", "GARCIA LOPEZ, ANA"}));
    EXPECT_EQ(
        desde(mensajes, antes),
        QStringList{"No se han calculado estas nóminas:\n00002 SANCHEZ RUIZ, LUIS (situación 001) no tiene "
                    "conceptos en el mes 07/02 ni en el 06/02, de donde se traspasan: Convenio › Traspaso "
                    "de Convenio.\nEstas nóminas se han calculado pero no se guardan:\n00001 GARCIA LOPEZ, "
                    "ANA (situación 001) líquido no positivo en el mes 07/02: 0."});
}

// The arrears dialog keeps what the user typed: choosing a kind fills no box by itself, and choosing the
// company and its workers after the months keeps the months and the reference agreement's month.
TEST_F(CalculoDesdeMenu, TheArrearsDialogKeepsWhatWasTyped) {
    desdeElMenu([&](forms::Ventana& v) {
        for (const auto& [opcion, indice] : {std::pair{"Option1", 2}, std::pair{"opcion", 1}}) {
            // A click gives the option the focus, as the window is the active one.
            v.control(opcion, indice).SetFocus();
            QTest::mouseClick(v.control(opcion, indice).widget(), Qt::LeftButton, {}, QPoint(6, 6));
            EXPECT_EQ(testkit::boxText(v, 1), "") << opcion;
        }
        for (const auto& [caja, mes] : {std::pair{13, "0302"}, std::pair{15, "0302"}, std::pair{17, "0702"}})
            testkit::typeInto(v, caja, mes);
        testkit::typeInto(v, 1, "1");
        testkit::typeInto(v, 3, "1");
        v.control("Text2").SetFocus();
        testkit::typeInto(v, 5, "1");
        testkit::typeInto(v, 7, "2");
        v.control("Text2").SetFocus();
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        EXPECT_EQ(testkit::boxText(v, 7), "00002");
        for (const auto& [caja, mes] :
             {std::pair{13, "03/02"}, std::pair{15, "03/02"}, std::pair{17, "07/02"}})
            EXPECT_EQ(testkit::boxText(v, caja), QString::fromLatin1(mes)) << caja;
    });
}

// Arrears of March for Ana, on sick leave from 11 to 20 March 2002, against the agreement of March itself (no
// raise) and against April's, whose base salary is 960,00 instead of 900,00. Worked out by hand:
// - February's history holds her normal payslip's line "00", 900,00 over 30 days: daily bases 30,00, for the
//   common and the professional base alike. March's period counts 31 - 10 = 21 natural days outside the
//   leave; the leave's 10 days are more than the 30 - 21 = 9 contribution days in incidents, so the leave's
//   period takes those 9 days: sick-leave bases 9 x 30,00 = 270,00. Her benefit pays days 4 to 10 of the
//   leave, 7 x 30,00 x 60 % = 126,00.
// - March's normal payslip: base salary (monthly, 21 days) 21 x 900,00 / 30 = 630,00; common base 630,00 +
//   270,00 = 900,00; income-tax base 630,00 + 126,00 = 756,00, withheld at her 12 %.
// - Arrears net every line against what March's payslip paid: against March's own agreement nothing is left
//   (630,00 - 630,00, and the benefit 126,00 - 126,00), so nothing is contributed; against April's the base
//   salary gives 21 x 960,00 / 30 = 672,00 - 630,00 = 42,00, and the benefit, from February's unchanged
//   bases, nothing. The sick-leave bases were contributed in March and no arrears of February raise them:
//   the arrears' bases are 42,00 (42,00 / 30 = 1,40 a day, x 30), its contributions 4,70 % 1,974 -> 1,97,
//   1,55 % 0,651 -> 0,65, 0,10 % 0,042 -> 0,04, 2,66 in all; withholding 12 % of 42,00 = 5,04; net
//   42,00 - 2,66 - 5,04 = 34,30.
// - Once February's arrears are in the history too (their line "00" of 60,00), February's bases are
//   (900,00 + 60,00) / 30 = 32,00 a day: the benefit 7 x 32,00 x 60 % = 134,40 less 126,00 paid leaves 8,40,
//   and the sick-leave period brings what February's arrears add, 9 x 60,00 / 30 = 18,00. Bases 42,00 +
//   18,00 = 60,00: 2,82 + 0,93 + 0,06 = 3,81; accrued 42,00 + 8,40 = 50,40, withheld 12 % 6,048 -> 6,05;
//   net 50,40 - 3,81 - 6,05 = 40,54.
TEST_F(CalculoDesdeMenu, AnArrearsPayslipContributesOnTheDifferencesOnly) {
    namespace it = campos::TincidenciasIT;
    namespace tc = campos::HistoricoTc;
    const auto dia = [](int mes, int d) { return rt::Variant(rt::Date{rt::daySerial(2002, mes, d)}); };
    dao::DBEngine::OpenDatabase(e.sesion.RutaDatos + "NOM00001.MDB")
        ->Execute(QStringLiteral("UPDATE TrabajadoresVar SET campo5 = campo3"));
    e.anioEmpresa("02")->Execute(QStringLiteral("DELETE FROM ConTrabajadorConceptos WHERE campo1 = '00001'"));
    e.lineas(kAna.codigo, "03", "900,00", "");
    e.lineas(kAna.codigo, "04", "960,00", "");
    e.anade(ranuras::TincidenciasIT, {{it::campo0, kAna.codigo},
                                      {it::campo1, "GARCIA LOPEZ, ANA"},
                                      {it::campo2, "1"},
                                      {it::campo3, dia(3, 11)},
                                      {it::campo4, dia(3, 20)}});
    // February's contribution line "00" of a payslip kind.
    const auto febrero = [&](const char* clave, const char* dias, const char* base) {
        e.anade(ranuras::HistoricoTc, {{tc::campo0, clave},
                                       {tc::campo1, "02"},
                                       {tc::campo2, kAna.codigo},
                                       {tc::campo3, "001"},
                                       {tc::campo7, "01"},
                                       {tc::campo8, "127"},
                                       {tc::campo9, dias},
                                       {tc::campo10, "00"},
                                       {tc::campo11, base},
                                       {tc::campo19, "E"}});
    };
    febrero("1 ", "30", "900,00");
    empresa_nominas::DialogoGrabado normal;
    normal.fechaRecibo = QStringLiteral("31/03/02");
    e.ejecuta(e.estado("03"), {kAna.codigo}, normal);
    ASSERT_EQ(historia().size(), 1U);
    ASSERT_EQ(historia()[0].mid(23, 2), QStringList({"756,00", "608,13"})) << "March's normal payslip";

    // The viewer's income-tax base, common base and three contributions, accrued total, deductions, net.
    const int cajas[] = {9, 11, 12, 14, 15, 17, 18, 20, 27, 28, 29};
    const struct {
        const char* referencia;
        bool atrasosDeFebrero;
        std::vector<QString> visor;
        QStringList historia; // campo7, campo8, campo18, campo23, campo24 of the arrears payslip
    } casos[] = {
        {"0302", false, std::vector<QString>(11), {}},
        {"0402",
         false,
         {"42,00", "42,00", "42,00", "1,97", "42,00", "0,65", "42,00", "0,04", "42,00", "7,70", "34,30"},
         {"42,00", "5,04", "2,66", "42,00", "34,30"}},
        {"0402",
         true,
         {"60,00", "60,00", "60,00", "2,82", "60,00", "0,93", "60,00", "0,06", "50,40", "9,86", "40,54"},
         {"50,40", "6,05", "3,81", "50,40", "40,54"}},
    };
    for (const auto& caso : casos) {
        if (caso.atrasosDeFebrero) febrero("30", "", "60,00");
        std::vector<QString> visto;
        desdeElMenu(
            [&](forms::Ventana& v) {
                v.control("Option1", 2).SetFocus();
                QTest::mouseClick(v.control("Option1", 2).widget(), Qt::LeftButton, {}, QPoint(6, 6));
                testkit::typeInto(v, 13, "0302");
                testkit::typeInto(v, 15, "0302");
                testkit::typeInto(v, 17, QString::fromLatin1(caso.referencia));
                selecciona(v, "1", "1", {}, false);
                testkit::press(v, "Pantalla");
            },
            [&](forms::Ventana& visor) {
                for (int caja : cajas) visto.push_back(testkit::boxText(visor, caja));
                testkit::pressKey(visor, Qt::Key_Escape);
            });
        EXPECT_EQ(visto, caso.visor) << caso.referencia;
        QStringList atrasos;
        for (const QStringList& fila : historia())
            if (fila.at(0) == QLatin1String("30"))
                for (int campo : {7, 8, 18, 23, 24}) atrasos << fila.at(campo);
        EXPECT_EQ(atrasos, caso.historia) << caso.referencia;
    }
}

// A data folder its user may read and not write, found so as the program opens the company: choosing a
// company with workers in the run dialog tells the refusal to store its saved worker query, naming the file,
// and never that the company has no workers; the run then has no company to start on. No viewer opens.
TEST_F(CalculoDesdeMenu, AReadOnlyDataFolderIsToldAsSuchAndNotAsACompanyWithoutWorkers) {
    sesion.MiT.assign(session::kRecordsetSlots, nullptr);
    sesion.MiBE.reset();
    sesion.MiBD.reset();
    sesion.BDAuxiliar.reset();
    for (const QString& fichero : QDir(e.sesion.RutaDatos).entryList({"*.MDB"}, QDir::Files))
        dao::DBEngine::Workspaces(0).CloseFile(e.sesion.RutaDatos + fichero);
    const testkit::ReadOnlyFolder soloLectura(e.carpeta);
    ASSERT_TRUE(abreDatos(sesion, pantalla)) << pantalla.avisos.join(" | ").toStdString();

    QStringList dichos;
    const QStringList vistas = desdeElMenu([&](forms::Ventana& v) {
        const qsizetype antes = mensajes.prompts().size();
        testkit::typeInto(v, 1, "1");
        testkit::typeInto(v, 3, "1");
        testkit::typeInto(v, 13, "3");
        v.control("Text2").SetFocus();
        testkit::press(v, "Pantalla");
        dichos = desde(mensajes, antes);
    });
    EXPECT_EQ(vistas, QStringList());
    ASSERT_EQ(dichos.size(), 2) << dichos.join(" | ").toStdString();
    EXPECT_TRUE(dichos[0].startsWith("3027") && dichos[0].contains(e.sesion.RutaDatos + "NOM00001.MDB"))
        << dichos[0].toStdString();
    // The company the step could not take is not kept for a run: the run asks for one.
    EXPECT_EQ(dichos[1], "Es preciso introducir una Empresa");
    for (const QStringList& f : historia()) ADD_FAILURE() << f.join('|').toStdString();
}

} // namespace
} // namespace app::prueba
