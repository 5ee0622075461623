/*
 * Drives the company window through its controls and checks what it leaves behind in the session,
 * in the saved NOMM0999.DAT and in the list of databases opened. A test prepares the session's
 * tables and state first, then opens the window, because the window takes its opening values from
 * there. Leaving a box checks and completes what was typed. A save then writes the record, takes
 * the company's currency, and opens the databases only for a known company with a year. The
 * fixture's session outlives each window, so a second window in the same test starts from what the
 * first one left.
 */
#include "main/settings/emfema01.h"

#include "sesion_prueba.h"

#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace settings {
namespace {

namespace empresa = records::empresa_activa;

// Only columns 0 and 5 matter here, the code and the name; the ones between stay empty.
testkit::Row fila(const QString& codigo, const QString& nombre) {
    return {codigo, "", "", "", "", nombre};
}

// All 15 columns are created because the currency sits in the last one, campo14; a shorter row
// would be indexed past its end.
testkit::Row filaNom(const QString& codigo, const QString& moneda) {
    testkit::Row nominas(15, QString());
    nominas[campos::EmpresasNom::campo0] = codigo;
    nominas[campos::EmpresasNom::campo14] = moneda;
    return nominas;
}

class EmFema01Test : public ::testing::Test {
protected:
    forms::ApplicationTitleScope titulo{"Pellindo Orvik"};
    forms::ScriptedMessages mensajes;
    SesionPrueba sesion;
    void SetUp() override {
        // Code 00002 is left out on purpose: "2" is then a well-formed code that no company has.
        // The two companies also differ in currency, P and E, so a switch between them shows in
        // IndicadorEuros.
        sesion.putTable(ranuras::Empresas, {fila("00001", "ALFA, S.A."), fila("00003", "GAMMA, S.L.")});
        sesion.putTable(ranuras::EmpresasNom, {filaNom("00001", "P"), filaNom("00003", "E")});
    }
    // The session on company 00001, year 01, in pesetas.
    void enEmpresa1() {
        sesion.setCompany({.codigo = "00001",
                           .nombre = "ALFA, S.A.",
                           .anio = "01",
                           .fecha = "31/12/01",
                           .imputacion = "X",
                           .cambioEuro = "166,386"});
        // Year 01 and currency P differ from what the saving tests expect after a switch to 00003
        // in year 02, so a session left alone can be told from one that moved.
        sesion.estado().AnioTrabajo = "01";
        sesion.estado().IndicadorEuros = "P";
    }
    // The caller owns the window and must have the session ready before calling.
    std::unique_ptr<EmFema01> abre() {
        auto ventana = std::make_unique<EmFema01>(sesion);
        ventana->Show();
        return ventana;
    }
    static QString nombre(const EmFema01& v) { return v.control("Text2").prop("Text").toString(); }
};

TEST_F(EmFema01Test, WithoutACompanyItOpensWithTheWorkingYearAndTheStandardRate) {
    // A rate other than the standard one is planted in the record, so the 166,386 expected below
    // cannot simply have been read back from it.
    empresa::CambioEuro.graba(sesion.estado().RegEmpresaActiva, "0,5");
    auto ventana = abre();
    EXPECT_EQ(testkit::boxText(*ventana, 1).trimmed(), "");
    EXPECT_EQ(testkit::boxText(*ventana, 2), "02");
    EXPECT_EQ(testkit::boxText(*ventana, 5), "166,386");
    // The opening values stay in the session even when nothing is saved.
    ventana->control("Salir").fire(forms::Evento::Click);
    EXPECT_EQ(empresa::CambioEuro.lee(sesion.estado().RegEmpresaActiva), "166,386");
    EXPECT_FALSE(sesion.folder.exists("DATOS/NOMM0999.DAT"));
    EXPECT_EQ(sesion.avisos, (QStringList{"abierta EmFema01", "cerrada EmFema01"}));
}

// The peseta-euro rate takes no sign and three decimals at most, as it is typed.
TEST_F(EmFema01Test, TheRateTakesItsFigureOnly) {
    enEmpresa1();
    auto ventana = abre();
    // The sign and the fourth decimal are both dropped: "-166,3861" ends as "166,386".
    testkit::typeInto(*ventana, 5, "-166,3861");
    EXPECT_EQ(testkit::boxText(*ventana, 5), "166,386");
}

// A known code is padded to five digits and its name shown. An empty or zero code is refused
// silently and leaves the name alone, text that is no figure stays in the box with a message, and
// an unknown code empties both code and name.
TEST_F(EmFema01Test, LeavingTheCodeFindsTheCompanyOrRefusesTheCode) {
    enEmpresa1();
    auto ventana = abre();
    const struct {
        const char* tecleado;
        const char* codigo;
        const char* nombre;
        bool retenido; // the box keeps the focus
        QStringList avisos;
    } cases[] = {
        {"3", "00003", "GAMMA, S.L.", false, {}},
        {"00001", "00001", "ALFA, S.A.", false, {}}, // the same company still empties date and flag
        {"", "", "ALFA, S.A.", true, {}},
        {"0", "", "ALFA, S.A.", true, {}},
        {"abc",
         "abc",
         "ALFA, S.A.",
         true,
         {"«abc» no es una cifra de esta casilla, que admite una cifra entera sin signo."}},
        {"2", "", "", true, {"  No Existe Empresa"}},
    };
    for (const auto& c : cases) {
        // Messages are collected anew for each row, so one row's prompts are not counted in the
        // next.
        forms::ScriptedMessages propios;
        // Code, name and date are put back before each row, as the row before may have emptied
        // them or left the focus held in the code box.
        testkit::setBox(*ventana, 1, "00001");
        ventana->control("Text2").setProp("Text", "ALFA, S.A.");
        ventana->control("Text1", 3).setProp("Text", "31/12/01");
        testkit::setBox(*ventana, 1, c.tecleado);
        ventana->control("Text1", 2).SetFocus();
        EXPECT_EQ(testkit::boxText(*ventana, 1), c.codigo) << c.tecleado;
        EXPECT_EQ(nombre(*ventana), c.nombre) << c.tecleado;
        EXPECT_EQ(ventana->ActiveControl() == &ventana->control("Text1", 1), c.retenido) << c.tecleado;
        EXPECT_EQ(propios.prompts(), c.avisos) << c.tecleado;
        if (!c.retenido) {
            // The date goes whenever a code is accepted, even when it is the code that was already
            // there.
            EXPECT_EQ(testkit::boxText(*ventana, 3), "") << c.tecleado;
        }
    }
}

TEST_F(EmFema01Test, WithNoCompaniesEveryCodeIsRefused) {
    // Passing no rows leaves the table empty, so a search in it has to cope with having no first
    // record.
    sesion.putTable(ranuras::Empresas);
    auto ventana = abre();
    testkit::setBox(*ventana, 1, "1");
    ventana->control("Text1", 2).SetFocus();
    EXPECT_EQ(testkit::boxText(*ventana, 1), "");
    EXPECT_EQ(ventana->ActiveControl(), &ventana->control("Text1", 1));
}

// One digit is padded to two, so "5" becomes "05", and zero is a valid year, unlike a zero company
// code. Letters and an empty box hold the focus with the text left as typed.
TEST_F(EmFema01Test, LeavingTheYear) {
    enEmpresa1();
    auto ventana = abre();
    const struct {
        const char* tecleado;
        const char* anio;
        bool retenido;
    } cases[] = {
        {"5", "05", false}, {"0", "00", false}, {"00", "00", false}, {"ab", "ab", true}, {"", "", true}};
    for (const auto& c : cases) {
        testkit::setBox(*ventana, 2, c.tecleado);
        ventana->control("Text1", 3).SetFocus();
        EXPECT_EQ(testkit::boxText(*ventana, 2), c.anio) << c.tecleado;
        EXPECT_EQ(ventana->ActiveControl() == &ventana->control("Text1", 2), c.retenido) << c.tecleado;
    }
}

TEST_F(EmFema01Test, SavingAnotherCompanyWritesTheRecordAndSwitchesTheSession) {
    // The record as the start-up read it, with bytes after the fields that the save writes back as held.
    sesion.estado().RegEmpresaActiva = files::Record(QByteArray(76, ' ') + QByteArray(179, '\xAA'), 255);
    enEmpresa1();
    auto ventana = abre();
    testkit::setBox(*ventana, 1, "3");
    testkit::setBox(*ventana, 2, "2");
    testkit::setBox(*ventana, 3, "150302");
    testkit::press(*ventana, "Grabar");

    // The fields add up to 76 bytes: code 5, name 53, year 2, date 8, flag 1 and rate 7. The other
    // 179 bring the record to its 255. The flag was "X" in the session and is blank here because
    // leaving the code box emptied it.
    const QByteArray esperado = "00003" + QByteArray("GAMMA, S.L.").leftJustified(53, ' ') + "02" +
                                "15/03/02" + " " + "166,386" + QByteArray(179, '\xAA');
    EXPECT_EQ(sesion.folder.readFile("DATOS/NOMM0999.DAT"), esperado);
    EXPECT_EQ(sesion.estado().RegEmpresaActiva.bytes(), esperado);
    EXPECT_EQ(sesion.estado().IndicadorEuros, "E");
    EXPECT_EQ(sesion.estado().AnioTrabajo, "02");
    // Each opening is noted as code/year, and a one-element list also proves that the databases
    // were opened once.
    EXPECT_EQ(sesion.aperturas, QStringList{"00003/02"});
    EXPECT_EQ(ventana->control("Label2").prop("Caption").toString(), "");
    EXPECT_TRUE(ventana->isVisible());                                         // the window stays open
    EXPECT_EQ(ventana->control("Titulo", 1).prop("Text").toString(), "00001"); // not refreshed by a save
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// Opening the company's databases lets events through: meanwhile Escape (which saves), a second press of
// Grabar that reached it, a click on Salir and on a box do nothing, so the databases open once and the
// window stays.
TEST_F(EmFema01Test, WhileTheDatabasesOpenTheWindowTakesNothing) {
    enEmpresa1();
    auto ventana = abre();
    testkit::setBox(*ventana, 1, "3");
    testkit::setBox(*ventana, 2, "2");
    bool abierta = false;
    // This runs in the middle of the save, while the databases are being opened, so every action
    // in it reaches a window that is still busy.
    sesion.alAbrir = [&] {
        QTest::keyClick(ventana.get(), Qt::Key_Escape);
        ventana->control("Grabar").fire(forms::Evento::Click);
        QTest::mouseClick(ventana->control("Salir").widget(), Qt::LeftButton);
        testkit::clickTypeAndTab(ventana->control("Text1", 1), "1");
        // Visibility is noted here because a check after the save could not tell when the window
        // went. As the flag starts false, the test also fails if the callback never runs.
        abierta = ventana->isVisible();
    };
    testkit::press(*ventana, "Grabar");
    EXPECT_EQ(sesion.aperturas, QStringList{"00003/02"});
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00003");
    EXPECT_TRUE(mensajes.messages().isEmpty());
    // The block must be lifted once the opening ends, or the window would stay unusable.
    EXPECT_TRUE(ventana->control("Grabar").Enabled() && ventana->control("Frame1").Enabled());
}

// The record is written before the year and the company are checked, so the file holds the new
// code while the working year stays 01. With a blank year the currency has already become E; with
// company 00009 there is no row to take one from and P remains.
TEST_F(EmFema01Test, SavingWithoutAYearOrAKnownCompanyWritesTheRecordButOpensNothing) {
    const struct {
        const char* what;
        const char* codigo;
        const char* anio;
        const char* moneda; // the currency is taken before the year is looked at
    } cases[] = {{"blank year", "00003", "", "E"}, {"company gone", "00009", "02", "P"}};
    for (const auto& c : cases) {
        // The session is shared by both rows, so company, year, currency and the list of openings
        // are reset for each.
        enEmpresa1();
        sesion.aperturas.clear();
        auto ventana = abre();
        ventana->control("Text1", 1).setProp("Text", c.codigo); // as entered before the companies changed
        ventana->control("Text1", 2).setProp("Text", c.anio);
        ventana->control("Grabar").fire(forms::Evento::Click);
        EXPECT_EQ(empresa::Codigo.lee(sesion.estado().RegEmpresaActiva), c.codigo) << c.what;
        EXPECT_EQ(sesion.folder.readFile("DATOS/NOMM0999.DAT").left(5), c.codigo) << c.what;
        EXPECT_TRUE(sesion.aperturas.isEmpty()) << c.what;
        EXPECT_EQ(sesion.estado().AnioTrabajo, "01") << c.what;
        EXPECT_EQ(sesion.estado().IndicadorEuros, c.moneda) << c.what;
    }
}

TEST_F(EmFema01Test, AFailedWriteLeavesTheSessionOnItsCompany) {
    enEmpresa1();
    const QByteArray antes = sesion.estado().RegEmpresaActiva.bytes();
    // A folder of that name makes opening the file for writing fail.
    QDir(sesion.folder.dataFolder()).mkdir("NOMM0999.DAT"); // a folder where the file should be
    auto ventana = abre();
    testkit::setBox(*ventana, 1, "3");
    testkit::setBox(*ventana, 2, "2");
    ventana->control("Grabar").fire(forms::Evento::Click);

    const QStringList avisos = mensajes.prompts();
    // Two prompts are expected, and only the text of the second is fixed here. The record in
    // memory must match its earlier bytes, so a failed save may not leave the new company half
    // set.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos[1], "Error Grabación");
    EXPECT_EQ(sesion.estado().RegEmpresaActiva.bytes(), antes);
    EXPECT_TRUE(sesion.aperturas.isEmpty());
    EXPECT_EQ(sesion.estado().AnioTrabajo, "01");
    EXPECT_EQ(sesion.estado().IndicadorEuros, "P");
}

TEST_F(EmFema01Test, EscapeChecksTheCodeBeingTypedBeforeItSaves) {
    enEmpresa1();
    {
        auto ventana = abre();
        // Escape has to apply the check that leaving the box would have made: "3" is completed to
        // 00003 before the save, and the year, not touched, stays 01.
        testkit::setBox(*ventana, 1, "3"); // not yet left, so not yet 00003
        testkit::pressKey(*ventana, Qt::Key_Escape);
        EXPECT_FALSE(ventana->isVisible());
    }
    EXPECT_EQ(sesion.folder.readFile("DATOS/NOMM0999.DAT").left(16), QByteArray("00003GAMMA, S.L."));
    EXPECT_EQ(sesion.aperturas, QStringList{"00003/01"});

    const QByteArray guardado = sesion.folder.readFile("DATOS/NOMM0999.DAT");
    auto ventana = abre();
    // An unknown code stops Escape altogether: the window stays open and the file keeps its
    // earlier bytes.
    testkit::setBox(*ventana, 1, "7");
    testkit::pressKey(*ventana, Qt::Key_Escape);
    EXPECT_EQ(mensajes.prompts(), QStringList{"  No Existe Empresa"});
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(sesion.folder.readFile("DATOS/NOMM0999.DAT"), guardado);
}

TEST_F(EmFema01Test, EscapeClosesEvenWhenTheSaveFailed) {
    enEmpresa1();
    QDir(sesion.folder.dataFolder()).mkdir("NOMM0999.DAT");
    auto ventana = abre();
    // The focus is away from the code box, so what is tested is the failed write and not a refused
    // code. A refused code keeps the window open; a failed write does not.
    ventana->control("Text1", 5).SetFocus();
    testkit::pressKey(*ventana, Qt::Key_Escape);
    EXPECT_EQ(mensajes.prompts().last(), "Error Grabación");
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(EmFema01Test, LookupTakesTheListOrderFromTheMouseButtonAndFillsTheCompany) {
    enEmpresa1();
    auto ventana = abre();
    // A chosen line carries the name in 53 characters, two blanks and then the code, which is
    // where the window has to take it from.
    sesion.lineaConsulta = QString("GAMMA, S.L.").leftJustified(53, ' ') + "  00003";
    QTest::mouseClick(ventana->control("Image1", 1).widget(), Qt::RightButton);
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00003");
    EXPECT_EQ(nombre(*ventana), "GAMMA, S.L.");
    EXPECT_EQ(testkit::boxText(*ventana, 3), "");

    ventana->control("Text1", 1).SetFocus();
    sesion.lineaConsulta.clear(); // nothing chosen: nothing changes
    testkit::pressKey(*ventana, Qt::Key_F2);
    QTest::mouseClick(ventana->control("Image1", 1).widget(), Qt::LeftButton);
    // The right button and F2 both ask for order 0 and the left button for order 1. All three
    // lookups are counted, including the two that chose nothing.
    EXPECT_EQ(sesion.consultas, (QList<short>{0, 0, 1}));
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00003");
}

} // namespace
} // namespace settings
