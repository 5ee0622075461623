// The transfer window as the main program's entry opens it: its company boxes, its checks and its run.
#include "taxforms/retenz/cls_retenz.h"

#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/ranuras.h"
#include "testkit/library_entry.h"
#include "testkit/lookup_pick.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace retenz {
namespace {

using schema::DatabaseKind;
using testkit::rowWith;
namespace E = campos::Empresas;
namespace H = campos::Historico;

// Companies 1, 3 and 5 on file; 1 and 3 have payroll history for 2002, 5 only for 2001.
class Ventana : public ::testing::Test {
protected:
    // Builds the data in the order it depends on: the databases of each company first, then their
    // rows, then the open company table and the session values that the entry passes on. Company 5
    // gets its year database for 01 while the working year is 02, which is what leaves it without
    // history for 2002.
    Ventana() {
        // Every database of each company, as the main program creates them.
        for (const auto& [empresa, anio] : {std::pair{"00001", "02"}, {"00003", "02"}, {"00005", "01"}}) {
            {
                // The session lives only in this block, so it is gone before buildTables works on
                // the same company's database.
                store::Sesion s;
                s.RutaDatos = datos;
                s.AnioTrabajo = "02";
                testkit::setCompany(s, {empresa, {}, anio, {}, {}, {}});
                schema::AbreFicherosGenerales(s);
                schema::AbreFicherosEmpresa(s);
            }
            // Worker 00001 and contract row 001 carry the keys that the payslips below repeat in
            // campo2 and campo3; the surname and first name come back joined as "PEREZ , ANA" in
            // the transferred rows.
            testkit::buildTables(datos, QStringLiteral("NOM%1.MDB").arg(empresa), DatabaseKind::Company,
                                 {{"TrabajadoresFijo", {rowWith({{0, "00001"}, {1, "PEREZ"}, {3, "ANA"}})}},
                                  {"TrabajadoresVar", {rowWith({{0, "00001"}, {1, "001"}})}}});
        }
        const auto general =
            testkit::buildTables(datos, "EMPRESAS.MDB", DatabaseKind::General,
                                 {{"Empresas",
                                   {rowWith({{E::campo0, "00001"}, {E::campo5, "TALLERES UNO"}}),
                                    rowWith({{E::campo0, "00003"}, {E::campo5, "TALLERES TRES"}}),
                                    rowWith({{E::campo0, "00005"}, {E::campo5, "TALLERES CINCO"}})}}});
        // Company 3's second payslip is imputed to month 0.
        const auto nomina = [](const QString& mes, const QString& dinerario, const QString& imputacion) {
            // `dinerario` goes into both campo7 and campo23, and `imputacion` into campo14, the
            // month that decides whether the payslip is transferred. Amounts are text with a
            // decimal comma.
            return rowWith({{H::campo0, "1"},
                            {H::campo1, mes},
                            {H::campo2, "00001"},
                            {H::campo3, "001"},
                            {H::campo5, "11111111H"},
                            {H::campo6, "G"},
                            {H::campo7, dinerario},
                            {H::campo9, "0"},
                            {H::campo13, "2002"},
                            {H::campo14, imputacion},
                            {H::campo18, "0"},
                            {H::campo23, dinerario}});
        };
        // The file name is N, the company code and the two-digit year: N + 00001 + 02.
        testkit::buildTables(datos, "N0000102.MDB", DatabaseKind::CompanyYear,
                             {{"Historico", {nomina("01", "100,5", "01")}}});
        // The second payslip has amount 1 and month 0, so the tests can tell from the total that
        // it was left out: 300 is expected, not 301.
        testkit::buildTables(datos, "N0000302.MDB", DatabaseKind::CompanyYear,
                             {{"Historico", {nomina("01", "300", "01"), nomina("02", "1", "0")}}});
        empresas = general->OpenRecordset("Empresas", dao::dbOpenTable);
        empresas->setIndex("Icampo0");
        // The entry gets the same recordset object that the fixture keeps, so a test that deletes
        // companies through `empresas` takes them away from the window as well.
        entrada.MiT[ranuras::Empresas] = empresas;
        entrada.ObjEstadol->setCODEMPRE("00001");
        entrada.ObjEstadol->setNOMBREMPRE("TALLERES UNO");
        entrada.ObjEstadol->setANOEMPRE("02");
        entrada.ObjEstadol->setEUROS("E");
        entrada.ObjEstadol->setFecha(rt::DateSerial(2002, 12, 31));
    }

    // The window opened from the entry, used by `usuario`.
    void abre(const std::function<void(forms::Ventana&)>& usuario) {
        // A failed ASSERT leaves only this function, and the calling test goes on. The window is
        // modal, so each `usuario` has to close it; the scripts here end with Escape for that
        // reason.
        ASSERT_EQ(entrada.call("Traspaso190", usuario), QStringList{"Traspaso190"});
    }

    // The order is code and name of the "De" end, then code and name of the "A" end.
    static QStringList cajas(const forms::Ventana& v) {
        QStringList textos;
        for (int i = 1; i <= 4; ++i) textos << testkit::boxText(v, i);
        return textos;
    }
    // Setting the text is not enough: the window checks a company box when the focus leaves it, so
    // the Tab is what starts the check and fills the name.
    static void deja(forms::Ventana& v, int caja, const QString& texto) {
        testkit::setBox(v, caja, texto);
        testkit::pressKey(v, Qt::Key_Tab);
    }

    // Joins the first eight fields of each Man190 row with spaces, in the order of the index, so
    // the expected lists depend on company code first. The amount is the last piece, as in "00001
    // 11111111H 2002 A 00 1 PEREZ , ANA 100,5".
    QStringList perceptores() {
        const auto tabla = dao::DBEngine::OpenDatabase(datos + "TRIBEL02.MDB")->OpenRecordset("Man190");
        tabla->setIndex("Icampo0_1_2_3_4_5");
        QStringList filas;
        for (const QStringList& f : testkit::rowsOf(*tabla, 8)) filas << f.join(' ');
        return filas;
    }

    // The range 1 to 3 transferred from the window; `durante` runs at the first message shown.
    void traspasaRango(const std::function<void(forms::Ventana&)>& durante = {}) {
        abre([&](forms::Ventana& v) {
            deja(v, 1, "1");
            deja(v, 3, "3");
            // Set up after the boxes are filled and just before the press, so `durante` runs at
            // the first message of the transfer itself. On a rerun that is the question about the
            // first company.
            if (durante) mensajes.whileNextShown([&] { durante(v); });
            testkit::press(v, "Grabar");
            testkit::pressKey(v, Qt::Key_Escape);
        });
    }

    // Members are initialised in the order they are declared, so `programa` has to stay above
    // `datos`, which asks it for the folder. They are destroyed in reverse, so the fixture's
    // recordset goes before the temporary registry.
    testkit::TempRegistry programa{{"Retenz", "Estadol", "Vistor"}};
    QString datos = programa.dataFolder();
    forms::ScriptedMessages mensajes;
    testkit::LibraryEntry entrada{kClsRetenzClassId};
    std::shared_ptr<dao::Recordset> empresas;
};

TEST_F(Ventana, TheEntryOpensTheTransferWindowByItsExactName) {
    EXPECT_EQ(entrada.call("traspaso190"), QStringList());
    // The call above ran with E and the module state outlives a call, so getting P back at the end
    // shows that the second call took in the caller's flag afresh.
    entrada.ObjEstadol->setEUROS("P");
    abre([](forms::Ventana& v) {
        EXPECT_EQ(v.windowTitle(), "Traspaso Datos I.R.P.F.");
        EXPECT_EQ(v.HelpContextID(), 50001);
        EXPECT_EQ(v.control("Titulo", 1).prop("Text").toString(), "00001");
        EXPECT_EQ(v.control("Titulo", 3).prop("Text").toString(), "02");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        testkit::pressKey(v, Qt::Key_Escape);
    });
    EXPECT_EQ(entrada.ObjEstadol->EUROS(), "P") << "the currency flag goes back";
}

TEST_F(Ventana, TheCompanyBoxesTakeCompaniesWithHistoryForTheYear) {
    abre([&](forms::Ventana& v) {
        // A box left empty is filled with an end of the list: the first company with history for
        // "De", the last one for "A". The last is 00003, because 00005 has no history for 2002.
        deja(v, 1, "");
        deja(v, 3, "");
        EXPECT_EQ(cajas(v), QStringList({"00001", "TALLERES UNO", "00003", "TALLERES TRES"}));
        // A short code is padded with zeros, 1 to 00001, and a range of one company is accepted
        // without a message.
        deja(v, 3, "1");
        EXPECT_EQ(cajas(v), QStringList({"00001", "TALLERES UNO", "00001", "TALLERES UNO"}));
        EXPECT_EQ(mensajes.prompts(), QStringList());
        // Company 5 has history for 2001 only; company 4 is not on file.
        for (const char* codigo : {"5", "4"}) {
            deja(v, 3, codigo);
            EXPECT_EQ(mensajes.prompts().last(), "No existen datos para esta empresa en este año");
            // A rejected code clears both ends of the range, not only the one that was typed, and
            // the focus stays on the box that failed.
            EXPECT_EQ(cajas(v), QStringList(4, QString()));
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 3));
        }
        // The list offers 00005 although it has no history for the year, and the pick goes into
        // the boxes unchecked.
        const testkit::LookupList lista =
            testkit::pickFromLookup([&] { testkit::press(v, "Image1", 1); }, "00005");
        EXPECT_EQ(lista.title, "Consulta de Trabajadores");
        EXPECT_EQ(lista.order, 0);
        EXPECT_EQ(cajas(v).mid(0, 2), QStringList({"00005", "TALLERES CINCO"}))
            << "checked when the box is left";
        testkit::pressKey(v, Qt::Key_Escape);
    });
    // Without companies with history, and without companies at all.
    std::filesystem::remove((datos + "N0000102.MDB").toStdString());
    std::filesystem::remove((datos + "N0000302.MDB").toStdString());
    abre([&](forms::Ventana& v) {
        deja(v, 1, "");
        // The three companies are still on file, but without the two 2002 databases none has
        // history for the year. That gives this message and not the one for an empty company
        // table.
        EXPECT_EQ(mensajes.prompts().last(), "Noy hay datos para ninguna empresa en el año activo");
        empresas->MoveFirst();
        while (!empresas->Eof()) {
            // After Delete the removed row is still the current one, so MoveNext is needed to
            // reach the next.
            empresas->Delete();
            empresas->MoveNext();
        }
        deja(v, 3, "");
        EXPECT_EQ(mensajes.prompts().last(), "     No hay ninguna empresa    ");
        // With no company on file the focus goes to the first box, although it was box 3 that was
        // left.
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        testkit::pressKey(v, Qt::Key_Escape);
    });
}

TEST_F(Ventana, TheSaveButtonTransfersTheRange) {
    abre([&](forms::Ventana& v) {
        // With empty boxes the button asks for the company and puts the focus on the first box;
        // the list of exactly one prompt shows that no transfer followed.
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso introducir el Código de la Empresa"});
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        deja(v, 1, "");
        deja(v, 3, "");
        // The answer is queued before the press because the message is shown and answered while
        // the press is still running.
        mensajes.answer(forms::vbOK);
        testkit::press(v, "Grabar");
        // One payee comes from each company. The payslip with month 0 is not counted as written
        // and is listed by company and worker instead.
        EXPECT_EQ(mensajes.prompts().last(),
                  "Traspaso terminado.\nSe han escrito 2 perceptores de 2 empresas (00001, 00003) en el "
                  "Modelo 190 de 2002, en " +
                      datos +
                      "TRIBEL02.MDB.\nQuedan sin traspasar:\nEmpresa 00003, trabajador 00001: 1 nómina con "
                      "el mes de imputación 0 no se ha traspasado.");
        // After a complete run the window is ready for another range: boxes empty, focus on the
        // first, progress label hidden. A run stopped by an error keeps the boxes instead.
        EXPECT_EQ(cajas(v), QStringList(4, QString()));
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        EXPECT_FALSE(v.control("Label2", 0).prop("Visible").toBool());
        testkit::pressKey(v, Qt::Key_Escape);
    });
    EXPECT_EQ(perceptores(), QStringList({"00001 11111111H 2002 A 00 1 PEREZ , ANA 100,5",
                                          "00003 11111111H 2002 A 00 1 PEREZ , ANA 300"}));
}

// A rerun asks once per company that holds payees, naming it: "No" keeps every row of that company, a payee
// typed by hand among them, and goes on; "Yes" replaces them. A press of the button while the question is up
// starts nothing.
TEST_F(Ventana, ARerunAsksBeforeItReplacesACompanysPayees) {
    // Gives both companies payees, so that the second run has something to ask about.
    traspasaRango();
    const auto tributos = dao::DBEngine::OpenDatabase(datos + "TRIBEL02.MDB");
    // Company 00001 now holds two payees, the transferred one and this one, which is the count its
    // question has to name.
    tributos->Execute("INSERT INTO Man190 (campo0, campo1, campo2, campo3, campo4, campo5, campo6, campo7) "
                      "VALUES ('00001', '22222222J', '2002', 'G', '00', '0', 'A MANO', '50')");
    // A changed amount shows whether the company is really rewritten: after "Yes" it must be 300
    // again.
    tributos->Execute("UPDATE Man190 SET campo7 = '1' WHERE campo0 = '00003'");
    // The answers are used in company order: "No" for 00001, "Yes" for 00003.
    mensajes.answer(forms::vbNo);
    mensajes.answer(forms::vbYes);
    // Starts as true so that the check below also fails if the callback does not run.
    bool activo = true;
    traspasaRango([&](forms::Ventana& v) {
        activo = v.control("Grabar").Enabled();
        // Raises the click on the button directly, while the first question is still open.
        v.control("Grabar").fire(forms::Evento::Click);
    });
    EXPECT_FALSE(activo) << "the button is disabled while the transfer runs";
    // Skips the report of the first run.
    const QList<forms::ScriptedMessages::Shown> vistos = mensajes.messages().mid(1);
    // Two questions and one report. A second run started by the extra click would show up as
    // further messages.
    ASSERT_EQ(vistos.size(), 3) << mensajes.prompts().join(" | ").toStdString();
    const QString pregunta =
        "La empresa %1 ya tiene %2 en el Modelo 190 de 2002. El traspaso los borra todos, también los "
        "introducidos o corregidos a mano, y escribe los de sus nóminas.\n\n¿Desea sustituirlos?";
    EXPECT_EQ(vistos[0].prompt, pregunta.arg("00001 TALLERES UNO", "2 perceptores"));
    // The second button, "No", is the default, so pressing Enter keeps the payees.
    EXPECT_EQ(vistos[0].style, forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2);
    EXPECT_EQ(vistos[1].prompt, pregunta.arg("00003 TALLERES TRES", "1 perceptor"));
    // Only 00003 counts as written, which also puts the sentence in the singular; 00001 is listed
    // as kept.
    EXPECT_EQ(vistos[2].prompt,
              "Traspaso terminado.\nSe ha escrito 1 perceptor de 1 empresa (00003) en el Modelo 190 de 2002, "
              "en " +
                  datos +
                  "TRIBEL02.MDB.\nConservan sus perceptores, sin traspasar: 00001.\nQuedan sin "
                  "traspasar:\nEmpresa 00003, trabajador 00001: 1 nómina con el mes de imputación 0 no se ha "
                  "traspasado.");
    // Company 00001 keeps both rows, the typed one with its 50, and the 1 set in company 00003 is
    // 300 again.
    EXPECT_EQ(perceptores(), QStringList({"00001 11111111H 2002 A 00 1 PEREZ , ANA 100,5",
                                          "00001 22222222J 2002 G 00 0 A MANO 50",
                                          "00003 11111111H 2002 A 00 1 PEREZ , ANA 300"}));
}

// While the transfer runs (its questions and its progress let events through) the window takes nothing:
// Escape, a click on its buttons and on a company box do nothing, and it closes as usual once the run has
// told its end.
TEST_F(Ventana, TheWindowTakesNothingWhileTheTransferRuns) {
    traspasaRango();
    // One "Yes" for each company, so both are replaced and the run goes through to its report.
    mensajes.answer(forms::vbYes);
    mensajes.answer(forms::vbYes);
    // Starts as false, so the test fails if the callback does not run.
    bool abierta = false;
    QStringList rango;
    traspasaRango([&](forms::Ventana& v) {
        QTest::keyClick(&v, Qt::Key_Escape);
        for (const char* boton : {"Salir", "Cancela"})
            QTest::mouseClick(v.control(boton).widget(), Qt::LeftButton);
        // Company 5 has no history for 2002, so if the box took the text, the range would change
        // or one more message would appear.
        testkit::clickTypeAndTab(v.control("Text1", 1), "5");
        // Read while the question is still open; traspasaRango closes the window with Escape only
        // after the run has ended.
        abierta = v.isVisible();
        rango = cajas(v);
    });
    EXPECT_TRUE(abierta);
    EXPECT_EQ(rango, (QStringList{"00001", "TALLERES UNO", "00003", "TALLERES TRES"}));
    // The report of the first run, two questions and the report of the second. The ASSERT also
    // guards the index 3 used next.
    ASSERT_EQ(mensajes.prompts().size(), 4) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_TRUE(
        mensajes.prompts()[3].startsWith("Traspaso terminado.\nSe han escrito 2 perceptores de 2 empresas"))
        << mensajes.prompts()[3].toStdString();
    EXPECT_EQ(perceptores(), QStringList({"00001 11111111H 2002 A 00 1 PEREZ , ANA 100,5",
                                          "00003 11111111H 2002 A 00 1 PEREZ , ANA 300"}));
}

// A company that fails after others were transferred: what was written and left out before it is told,
// then the error, naming the field; the boxes keep the range.
TEST_F(Ventana, AFailureLaterInTheRangeStillTellsWhatWasDone) {
    // Company 00001 gets its first payslip again plus one with month 0, so that there is both a
    // written payee and a left-out payslip to report before company 00003 fails. The total stays
    // at 100,5.
    testkit::buildTables(datos, "N0000102.MDB", DatabaseKind::CompanyYear,
                         {{"Historico",
                           {rowWith({{H::campo0, "1"},
                                     {H::campo1, "01"},
                                     {H::campo2, "00001"},
                                     {H::campo3, "001"},
                                     {H::campo5, "11111111H"},
                                     {H::campo6, "G"},
                                     {H::campo7, "100,5"},
                                     {H::campo9, "0"},
                                     {H::campo13, "2002"},
                                     {H::campo14, "01"},
                                     {H::campo18, "0"},
                                     {H::campo23, "100,5"}}),
                            rowWith({{H::campo0, "1"},
                                     {H::campo1, "02"},
                                     {H::campo2, "00001"},
                                     {H::campo3, "001"},
                                     {H::campo5, "11111111H"},
                                     {H::campo6, "G"},
                                     {H::campo7, "1"},
                                     {H::campo9, "0"},
                                     {H::campo13, "2002"},
                                     {H::campo14, "0"},
                                     {H::campo18, "0"},
                                     {H::campo23, "1"}})}}});
    // Thirteen characters are one more than the form's field takes. The statement has no WHERE,
    // but the table holds a single worker.
    dao::DBEngine::OpenDatabase(datos + "NOM00003.MDB")
        ->Execute("UPDATE TrabajadoresFijo SET campo23 = '1234567890123'");
    abre([&](forms::Ventana& v) {
        deja(v, 1, "1");
        deja(v, 3, "3");
        testkit::press(v, "Grabar");
        // The range stays in the boxes after the error, while the progress label is hidden as
        // after a complete run.
        EXPECT_EQ(cajas(v), QStringList({"00001", "TALLERES UNO", "00003", "TALLERES TRES"}));
        EXPECT_FALSE(v.control("Label2", 0).prop("Visible").toBool());
        testkit::pressKey(v, Qt::Key_Escape);
    });
    // The report comes first and the error second, and both are read by position below.
    ASSERT_EQ(mensajes.prompts().size(), 2);
    EXPECT_EQ(
        mensajes.prompts()[0],
        "El traspaso se ha detenido por un error en la empresa 00003, que conserva sus perceptores como "
        "estaban; las empresas siguientes no se han traspasado.\nSe ha escrito 1 perceptor de 1 empresa "
        "(00001) en el Modelo 190 de 2002, en " +
            datos +
            "TRIBEL02.MDB.\nQuedan sin traspasar:\nEmpresa 00001, trabajador 00001: 1 nómina con el mes "
            "de imputación 0 no se ha traspasado.");
    EXPECT_EQ(mensajes.prompts()[1], "3163  Empresa 00003, trabajador 00001: el NIF del cónyuge (campo85), "
                                     "\"1234567890123\", tiene 13 caracteres y el Modelo 190 admite 12.");
    // The companies are not undone together: 00001 stays written although 00003 failed, and 00003
    // has no rows because it had none before.
    EXPECT_EQ(perceptores(), QStringList{"00001 11111111H 2002 A 00 1 PEREZ , ANA 100,5"});
}

} // namespace
} // namespace retenz
