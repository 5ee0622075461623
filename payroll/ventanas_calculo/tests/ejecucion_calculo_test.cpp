// Payroll runs started from the run dialog: the screen run paged in the viewer, the print run through the
// print dialog's printing, a run stopped by an error and a selection that starts none.
#include "payroll/ventanas_calculo/mcdnomina.h"

#include "entorno_calculo.h"

#include "platform/dao/connection.h"
#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_disk.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <optional>
#include <sqlite3.h>

namespace rendak::prueba {
namespace {

class EjecucionCalculoTest : public EntornoCalculo {
protected:
    // Company 00001 narrowed to its single centre's workers `desde` to `hasta`, for March.
    void selecciona(MCalculoNomina& v, const QString& desde, const QString& hasta) {
        testkit::setBox(v, 1, "1");
        testkit::setBox(v, 3, "1");
        testkit::enterBox(v, 13);
        testkit::setBox(v, 5, desde);
        testkit::setBox(v, 7, hasta);
        testkit::setBox(v, 13, "3");
        v.control("Text2").SetFocus();
    }
    // A worker's normal payslip of a month as a run of the month leaves its contribution line.
    void historiaTc(const char* trabajador, const char* situacion, int mes, const char* dias) {
        namespace tc = campos::HistoricoTc;
        e.anade(ranuras::HistoricoTc, {{tc::campo0, "1 "},
                                       {tc::campo1, QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))},
                                       {tc::campo2, trabajador},
                                       {tc::campo3, situacion},
                                       {tc::campo7, "01"},
                                       {tc::campo8, "127"},
                                       {tc::campo9, dias},
                                       {tc::campo10, "00"},
                                       {tc::campo11, "120000"},
                                       {tc::campo19, "P"}});
    }
    // A worker's situation from `inicio` (to `fin`, open when empty), in the agreement, contract and group of
    // his 001, with its lines and Christmas pay of December.
    void situacionDeDiciembre(const char* trabajador, const QString& inicio, const char* codigo = "002",
                              const QString& fin = {}) {
        situacion(trabajador, codigo, inicio, fin);
        ejecutaEnEmpresa(QStringLiteral("UPDATE TrabajadoresVar SET campo9 = '0009', campo10 = '0000001', "
                                        "campo13 = 'OFICIAL ADMIN.', campo15 = '127', campo17 = '05', "
                                        "campo19 = '100', campo20 = '00', campo44 = '12' "
                                        "WHERE campo0 = ? AND campo1 = ?"),
                         {trabajador, codigo});
        e.lineas(trabajador, "12", "120000", "500", codigo);
        e.pagas(trabajador, "12", {{"12", "0101", "3112"}}, codigo);
    }
    // The stored Christmas pay of a worker's situation.
    QString pagaDeNavidad(const char* trabajador, const char* situacion) const {
        for (const QStringList& fila : e.filas("HistoricoCon"))
            if (fila.mid(0, 5) == QStringList{"2 ", "12", trabajador, situacion, "170"}) return fila.at(5);
        return {};
    }
    // The extra-pay run of December on the 20th, for workers 1 to `hasta`, on the screen, `respuesta` to a
    // question it asks (its default button without one): what it says, and how many viewers it opens.
    std::pair<QStringList, int> pagaDeDiciembre(const QString& hasta, std::optional<int> respuesta = {}) {
        auto v = abre();
        forms::Control& recibo = v->control("Text2");
        recibo.SetFocus();
        recibo.setProp("Text", "201201");
        selecciona(*v, "1", hasta);
        testkit::setBox(*v, 13, "12");
        v->control("opcion", 1).SetFocus();
        v->get<forms::OptionButton>("opcion", 1).SetValue(true);
        v->control("Text2").SetFocus();
        if (respuesta) mensajes.answer(*respuesta);
        const qsizetype avisos = mensajes.prompts().size();
        forms::InterceptModal intercepta([](forms::Ventana& visor) { testkit::pressKey(visor, Qt::Key_Escape); });
        testkit::press(*v, "Pantalla");
        return {mensajes.prompts().mid(avisos), intercepta.count()};
    }
    static QString adelantados(const QStringList& lineas) {
        return QStringLiteral("Estas pagas extra cuentan los días de su mes como los contará la nómina del mes, "
                              "que aún no está calculada:\n") +
               lineas.join(u'\n');
    }
    static QString guardadas(const QStringList& lineas) {
        return QStringLiteral("Estas pagas extra ya están calculadas y guardadas:\n") + lineas.join(u'\n') +
               QStringLiteral("\n¿Desea calcularlas de nuevo? Si responde Sí, se sustituirán las guardadas; si "
                              "responde No, se mantienen y se calculan las demás.");
    }
    static QString mantenidas(const std::vector<std::pair<QString, QString>>& pagas) {
        QStringList lineas{QStringLiteral("No se han calculado estas nóminas:")};
        for (const auto& [trabajador, situacion] : pagas)
            lineas << QStringLiteral("Empresa 00001, trabajador %1 (situación %2), mes 12/01: se mantiene la "
                                     "guardada.")
                          .arg(trabajador, situacion);
        return lineas.join(u'\n');
    }
    // The workers of the year's payroll history.
    QStringList historia() const {
        QStringList trabajadores;
        for (const QStringList& fila : e.filas("Historico")) trabajadores << fila.at(2);
        return trabajadores;
    }
    // The one connection of this test's company-year database, shared by every handle on it in the process.
    sqlite3* conexionAnio() const {
        const QString fichero =
            schema::databasePath(e.sesion, schema::DatabaseKind::CompanyYear, "00001", anio());
        for (const auto& c : dao::detail::Connection::all())
            if (QFileInfo(c->path()).canonicalFilePath() == QFileInfo(fichero).canonicalFilePath())
                return c->handle();
        return nullptr;
    }
};

// A screen run for a range of workers stores their payslips and opens the viewer on the first, whose bar
// pages through the others and stays put at the ends; the dialog is then empty for the next run.
TEST_F(EjecucionCalculoTest, AScreenRunForARangeOfWorkersIsPagedInTheViewer) {
    auto v = abre();
    selecciona(*v, "2", "3");
    const qsizetype avisos = mensajes.prompts().size();
    QStringList vistos;
    QStringList lineas;
    forms::InterceptModal intercepta([&](forms::Ventana& ventana) {
        auto& visor = dynamic_cast<McdNomina&>(ventana);
        captura(visor, "mcdnomina");
        EXPECT_EQ(visor.windowTitle(), "Nómina pantalla");
        EXPECT_EQ(forms::layoutFaults(visor), QStringList());
        const auto& rejilla = visor.get<forms::FlexGrid>("Grid1");
        for (int c = 0; c < 5; ++c) lineas << rejilla.TextMatrix(0, c).trimmed() << rejilla.TextMatrix(1, c);
        const auto mira = [&] { vistos << testkit::boxText(visor, 3); };
        mira();
        testkit::press(visor, "Siguiente");
        mira();
        testkit::press(visor, "Siguiente");
        mira();
        testkit::press(visor, "Anterior");
        mira();
        testkit::pressKey(visor, Qt::Key_End, Qt::AltModifier);
        mira();
        testkit::pressKey(visor, Qt::Key_Escape);
        EXPECT_FALSE(visor.isVisible());
    });
    testkit::press(*v, "Pantalla");

    ASSERT_EQ(intercepta.count(), 1);
    EXPECT_EQ(mensajes.prompts().mid(avisos), QStringList());
    const QString luis = QStringLiteral("SANCHEZ RUIZ, LUIS");
    const QString eva = QStringLiteral("MARTIN PEREZ, EVA");
    EXPECT_EQ(vistos, (QStringList{luis, eva, eva, luis, eva}));
    EXPECT_EQ(lineas.mid(0, 2), (QStringList{"CUANTÍA", ""}));
    EXPECT_EQ(lineas.at(7), "120000") << "the base salary as an accrual";
    EXPECT_EQ(historia(), (QStringList{"00002", "00003"}));
    EXPECT_EQ(listados(), (std::vector<QStringList>{{"00002", "001", "01", "03", "00001"},
                                                    {"00003", "001", "01", "03", "00001"}}));
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(testkit::boxText(*v, i), "") << i;
    EXPECT_EQ(etiqueta(*v, 1), "De Empresa");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
}

// A payslip whose net pay is 0 or less is not stored: the viewer still pages it, and the run's end message
// names the worker and why.
TEST_F(EjecucionCalculoTest, APayslipWithoutNetPayIsShownAndNamedButNotStored) {
    e.embargo("00002", "03", "900000");
    auto v = abre();
    selecciona(*v, "1", "2");
    const qsizetype avisos = mensajes.prompts().size();
    QStringList vistos;
    forms::InterceptModal intercepta([&](forms::Ventana& ventana) {
        auto& visor = dynamic_cast<McdNomina&>(ventana);
        vistos << testkit::boxText(visor, 3);
        testkit::press(visor, "Siguiente");
        vistos << testkit::boxText(visor, 3);
        testkit::pressKey(visor, Qt::Key_Escape);
    });
    testkit::press(*v, "Pantalla");

    EXPECT_EQ(vistos, (QStringList{"GARCIA LOPEZ, ANA", "SANCHEZ RUIZ, LUIS"}));
    EXPECT_EQ(historia(), QStringList{"00001"});
    const QStringList dichos = mensajes.prompts().mid(avisos);
    ASSERT_EQ(dichos.size(), 1);
    EXPECT_TRUE(
        dichos[0].startsWith("Estas nóminas se han calculado pero no se guardan:\n00002 SANCHEZ RUIZ, "
                             "LUIS (situación 001) líquido no positivo en el mes 03/01: -"))
        << dichos[0].toStdString();
}

// The run lets events through while it tells what it did: a press of either run button meanwhile, or a
// close, starts nothing and closes nothing; the buttons are off during the run and back on after it.
TEST_F(EjecucionCalculoTest, APressDuringTheRunIsIgnored) {
    e.embargo("00002", "03", "900000");
    auto v = abre();
    selecciona(*v, "1", "2");
    const qsizetype avisos = mensajes.prompts().size();
    bool apagados = false;
    mensajes.whileNextShown([&] {
        apagados = !v->control("Pantalla").Enabled() && !v->control("Impresora").Enabled() &&
                   !v->control("Salir").Enabled();
        for (const char* boton : {"Pantalla", "Impresora"}) v->control(boton).fire(forms::Evento::Click);
        v->Unload();
    });
    forms::InterceptModal intercepta(
        [&](forms::Ventana& visor) { testkit::pressKey(visor, Qt::Key_Escape); });
    testkit::press(*v, "Pantalla");

    EXPECT_TRUE(apagados);
    EXPECT_EQ(intercepta.count(), 1) << "one viewer, of the one run";
    EXPECT_EQ(mensajes.prompts().mid(avisos).size(), 1)
        << mensajes.prompts().mid(avisos).join(" | ").toStdString();
    EXPECT_TRUE(v->isVisible());
    for (const char* boton : {"Pantalla", "Impresora", "Salir"})
        EXPECT_TRUE(v->control(boton).Enabled()) << boton;
    EXPECT_EQ(historia(), QStringList{"00001"});
}

// The Christmas pay run on 20 December, before December's payroll: a worker employed to the end of the year
// counts December as its payslip will, 330 days of the history and 30 ahead of 360, and the run's end
// message says so; a run over it again asks before replacing it, and a no (the default) keeps it as it was
// and says so.
TEST_F(EjecucionCalculoTest, AChristmasPayRunBeforeDecembersPayrollCountsDecemberAhead) {
    e.lineas("00001", "12", "120000", "500");
    e.pagas("00001", "12", {{"12", "0101", "3112"}});
    for (int mes = 1; mes <= 11; ++mes) historiaTc("00001", "001", mes, "30");

    const auto [dichos, vistas] = pagaDeDiciembre("1");
    EXPECT_EQ(dichos,
              QStringList{adelantados(QStringList{"00001 GARCIA LOPEZ, ANA (situación 001): 30 días de 12/01."})});
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(pagaDeNavidad("00001", "001"), "120000");

    const QString pregunta =
        guardadas(QStringList{"Empresa 00001, trabajador 00001 (situación 001), mes 12/01."});
    historiaTc("00001", "001", 12, "15");
    const auto [sinRepetir, sinVisor] = pagaDeDiciembre("1");
    EXPECT_EQ(sinRepetir, (QStringList{pregunta, mantenidas({{"00001", "001"}})}));
    EXPECT_EQ(sinVisor, 0);
    EXPECT_EQ(pagaDeNavidad("00001", "001"), "120000");

    // Once December's payslip is stored, of 15 days, its days are the history's: 345 of 360.
    const auto [repetida, conVisor] = pagaDeDiciembre("1", forms::vbYes);
    EXPECT_EQ(repetida, QStringList(pregunta));
    EXPECT_EQ(conVisor, 1);
    EXPECT_EQ(pagaDeNavidad("00001", "001"), "115000");
}

// Ana changes situation in December, 001 ending on the 15th and 002 starting on the 16th: the Christmas pay
// run before December's payroll counts each day of the year once, 001 its 330 days of history and 15 of
// December, 002 the 15 left of 360: 115000 and 5000, the one year's 120000 by hand. Run again over Ana and
// Luis, who has none stored, it names Ana's pays, and No, the default, keeps them and calculates Luis's.
TEST_F(EjecucionCalculoTest, AChristmasPayOverTwoSituationsCountsEachDayOnce) {
    fechas("00001", "001", "01/01/2000", "15/12/2001", "01/01/2000", "");
    situacionDeDiciembre("00001", "16/12/2001");
    for (const char* trabajador : {"00001", "00002"}) {
        e.lineas(trabajador, "12", "120000", "500");
        e.pagas(trabajador, "12", {{"12", "0101", "3112"}});
    }
    for (int mes = 1; mes <= 11; ++mes) {
        historiaTc("00001", "001", mes, "30");
        historiaTc("00002", "001", mes, "30");
    }

    const auto [dichos, vistas] = pagaDeDiciembre("1");
    EXPECT_EQ(dichos,
              QStringList{adelantados(QStringList{"00001 GARCIA LOPEZ, ANA (situación 001): 15 días de 12/01.",
                                                  "00001 GARCIA LOPEZ, ANA (situación 002): 15 días de 12/01."})});
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(pagaDeNavidad("00001", "001"), "115000");
    EXPECT_EQ(pagaDeNavidad("00001", "002"), "5000");

    const auto [segunda, visor] = pagaDeDiciembre("2");
    EXPECT_EQ(segunda,
              (QStringList{guardadas(QStringList{"Empresa 00001, trabajador 00001 (situación 001), mes 12/01.",
                                                 "Empresa 00001, trabajador 00001 (situación 002), mes 12/01."}),
                           mantenidas({{"00001", "001"}, {"00001", "002"}}) + QStringLiteral("\n\n") +
                               adelantados(QStringList{
                                   "00002 SANCHEZ RUIZ, LUIS (situación 001): 30 días de 12/01."})}));
    EXPECT_EQ(visor, 1);
    EXPECT_EQ(pagaDeNavidad("00001", "001"), "115000");
    EXPECT_EQ(pagaDeNavidad("00001", "002"), "5000");
    EXPECT_EQ(pagaDeNavidad("00002", "001"), "120000");
}

// Ana's situation 001 ended on 30 June without her leaving, 002 ran on to 15 December and 003 from the 16th:
// 001's days are counted once, by the pay of the next situation the run pays, 002, which counts 180 + 150 of
// the history and 15 ahead; 003 the 15 left of 360. The year's 120000.
TEST_F(EjecucionCalculoTest, AChristmasPayOverThreeSituationsCountsEachDayOnce) {
    fechas("00001", "001", "01/01/2000", "30/06/2001", "01/01/2000", "");
    situacionDeDiciembre("00001", "01/07/2001", "002", "15/12/2001");
    situacionDeDiciembre("00001", "16/12/2001", "003");
    for (int mes = 1; mes <= 11; ++mes) historiaTc("00001", mes <= 6 ? "001" : "002", mes, "30");

    pagaDeDiciembre("1");
    EXPECT_EQ(pagaDeNavidad("00001", "002"), "115000");
    EXPECT_EQ(pagaDeNavidad("00001", "003"), "5000");
}

// Luis left in June, settled then with the share of his Christmas pay, and came back in September: the
// Christmas pay of his new situation counts its own days alone, 90 of the history and 30 ahead of 360.
TEST_F(EjecucionCalculoTest, AChristmasPayLeavesOutTheDaysOfASituationSettledOnLeaving) {
    fechas("00002", "001", "01/01/2000", "30/06/2001", "01/01/2000", "30/06/2001");
    situacionDeDiciembre("00002", "01/09/2001");
    for (int mes = 1; mes <= 6; ++mes) historiaTc("00002", "001", mes, "30");
    for (int mes = 9; mes <= 11; ++mes) historiaTc("00002", "002", mes, "30");
    pagaDeDiciembre("2");
    EXPECT_EQ(pagaDeNavidad("00002", "002"), "40000");
}

// After a run the dialog starts again as it opened, its kinds too: the next run is no extra-pay run unasked.
TEST_F(EjecucionCalculoTest, AfterAnExtraPayRunTheDialogIsBackOnANormalPayroll) {
    auto v = abre();
    selecciona(*v, "1", "1");
    testkit::setBox(*v, 13, "12");
    auto& paga = v->get<forms::OptionButton>("opcion", 1);
    QTest::mouseClick(&paga, Qt::LeftButton, {}, QPoint(8, paga.height() / 2));
    ASSERT_TRUE(paga.Value());
    forms::InterceptModal intercepta([](forms::Ventana& visor) { testkit::pressKey(visor, Qt::Key_Escape); });
    testkit::press(*v, "Pantalla");
    EXPECT_EQ(testkit::boxText(*v, 1), "") << "the run took the selection";
    EXPECT_TRUE(v->get<forms::OptionButton>("opcion", 0).Value()) << "the kind back on Normal";
    EXPECT_FALSE(paga.Value());
    EXPECT_TRUE(v->get<forms::OptionButton>("Option1", 0).Value());
}

// The print button opens the print dialog, which makes the selection and runs it: each payslip is printed
// through the dialog's printing.
TEST_F(EjecucionCalculoTest, APrintRunPrintsEachPayslipThroughThePrintDialog) {
    empresa_nominas::ImpresionGrabada impresion;
    bool seleccionada = false;
    auto v = abre([&](MCalculoNomina& dialogo) {
        EXPECT_TRUE(dialogo.Imprimir());
        seleccionada = dialogo.HazSeleccion();
        if (seleccionada) dialogo.CalculaSeleccion(impresion);
    });
    selecciona(*v, "1", "2");
    testkit::press(*v, "Impresora");
    EXPECT_TRUE(seleccionada);
    EXPECT_EQ(impresion.pasos.count("Blanco"), 2);
    EXPECT_EQ(impresion.casillas.at(8), "SANCHEZ RUIZ, LUIS") << "the last payslip in the payslip window";
    EXPECT_EQ(historia(), (QStringList{"00001", "00002"}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
}

// A run stopped by an error shows the error box; the payslips stored before it stay whole, the one that
// failed has no history, and no viewer opens.
TEST_F(EjecucionCalculoTest, ARunStoppedByAnErrorKeepsThePayslipsBeforeIt) {
    auto v = abre();
    selecciona(*v, "1", "3");
    const auto anio = e.anioEmpresa(this->anio());
    ASSERT_NE(conexionAnio(), nullptr);
    ASSERT_EQ(sqlite3_exec(conexionAnio(),
                           "CREATE TEMP TRIGGER parada BEFORE INSERT ON main.HistoricoTc "
                           "WHEN NEW.campo2 = '00002' BEGIN SELECT RAISE(ABORT, 'parada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const qsizetype avisos = mensajes.prompts().size();
    forms::InterceptModal intercepta([](forms::Ventana&) {});
    testkit::press(*v, "Pantalla");
    sqlite3_exec(conexionAnio(), "DROP TRIGGER temp.parada", nullptr, nullptr, nullptr);

    ASSERT_EQ(mensajes.prompts().size(), avisos + 1);
    EXPECT_TRUE(mensajes.prompts().last().contains("parada")) << mensajes.prompts().last().toStdString();
    EXPECT_EQ(intercepta.count(), 0);
    EXPECT_EQ(historia(), QStringList{"00001"});
    for (const char* tabla : {"HistoricoCon", "HistoricoTc"})
        for (const QStringList& fila : e.filas(tabla)) EXPECT_EQ(fila.at(2), "00001") << tabla;
}

// The disk's layer in place before the company is built, so that every file of the test is written through
// it.
struct ConDisco {
    testkit::FailingDisk disco;
};
class SoloLecturaTest : public ConDisco, public EjecucionCalculoTest {};

// A run that cannot store its payslips ends at its message, in the error box: a data folder that takes no
// write, and tables that do not open (the company's documents database gone). No viewer opens on payslips
// that were not stored, and nothing else is told.
TEST_F(SoloLecturaTest, ARunThatCannotStoreEndsAtItsMessage) {
    const struct {
        const char* caso;
        std::function<void()> prepara;
        const char* error;
    } casos[] = {
        {"read-only data folder", [&] { disco.failEveryWrite(SQLITE_READONLY); }, "3027"},
        {"tables that do not open",
         [&] {
             ASSERT_EQ(sqlite3_exec(conexionAnio(), "DROP TABLE HistoricoCon", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         "N0000101.MDB"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto v = abre();
        selecciona(*v, "1", "3");
        const qsizetype avisos = mensajes.prompts().size(), errores = e.avisos.errores.size();
        forms::InterceptModal intercepta([](forms::Ventana&) {});
        c.prepara();
        testkit::press(*v, "Pantalla");
        disco.failWrite(0, SQLITE_OK);
        // The error box of the dialog, or the one the tables' opening shows.
        const QStringList dichos = mensajes.prompts().mid(avisos) + e.avisos.errores.mid(errores);
        ASSERT_EQ(dichos.size(), 1) << dichos.join(" | ").toStdString();
        EXPECT_TRUE(dichos[0].contains(c.error)) << dichos[0].toStdString();
        EXPECT_EQ(intercepta.count(), 0);
        EXPECT_TRUE(historia().isEmpty());
    }
}

// A selection that cannot be made is told and starts no run.
TEST_F(EjecucionCalculoTest, ASelectionThatFailsStartsNoRun) {
    auto v = abre();
    selecciona(*v, "1", "3");
    v->control("Option1", 2).SetFocus();
    v->get<forms::OptionButton>("Option1", 2).SetValue(true);
    testkit::setBox(*v, 13, "5/01");
    testkit::setBox(*v, 15, "2/01");
    testkit::setBox(*v, 17, "2/01");
    v->control("Text2").SetFocus();
    forms::InterceptModal intercepta([](forms::Ventana&) {});
    testkit::press(*v, "Pantalla");
    EXPECT_EQ(mensajes.prompts().last(),
              "El primer mes de los atrasos es posterior al último: no hay nóminas que calcular.");
    EXPECT_EQ(intercepta.count(), 0);
    EXPECT_TRUE(historia().isEmpty());
    EXPECT_EQ(testkit::boxText(*v, 13), "05/01") << "the dialog keeps the selection to be mended";
}

// A selection without any payslip is told alike by both buttons and starts no run: no viewer, nothing
// printed; the screen run keeps the selection to be mended (the print button always ends on box 1).
TEST_F(EjecucionCalculoTest, ASelectionWithoutPayslipsIsToldByBothButtons) {
    for (const char* trabajador : {"00001", "00002", "00003"})
        fechas(trabajador, "001", "01/01/2000", "28/02/2001", "01/01/2000", "");
    for (const char* boton : {"Pantalla", "Impresora"}) {
        empresa_nominas::ImpresionGrabada impresion;
        auto v = abre([&](MCalculoNomina& dialogo) {
            if (dialogo.HazSeleccion()) dialogo.CalculaSeleccion(impresion);
        });
        selecciona(*v, "1", "3");
        const qsizetype avisos = mensajes.prompts().size();
        forms::InterceptModal intercepta([](forms::Ventana&) {});
        testkit::press(*v, boton);
        EXPECT_EQ(mensajes.prompts().mid(avisos),
                  QStringList{"Ningún trabajador de la selección está de alta en el periodo: no hay nóminas "
                              "que calcular."})
            << boton;
        EXPECT_EQ(intercepta.count(), 0) << boton;
        EXPECT_TRUE(impresion.pasos.isEmpty()) << boton;
        if (boton == QLatin1String("Pantalla")) {
            EXPECT_EQ(testkit::boxText(*v, 13), "03");
        }
    }
    EXPECT_TRUE(historia().isEmpty());
}

} // namespace
} // namespace rendak::prueba
