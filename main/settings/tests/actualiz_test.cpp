/*
 * Drives the Actualiz window through its controls and checks the year's roll-over of company
 * tables. The fixture sets up company 00001 in year 01 and three companies; each test adds the
 * database files it needs, opens the window with abre, and then looks at the boxes, the recorded
 * messages and the tables written. File names carry the company and the year, so N0000300.MDB is
 * company 00003 in year 00 and N0000301.MDB the same company in 01. Tables put through the session
 * stand for the open company, the others are opened from their files.
 */
#include "main/settings/actualiz.h"

#include "sesion_prueba.h"

#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"

#include <QTest>
#include <gtest/gtest.h>

namespace settings {
namespace {

using Clase = schema::DatabaseKind;

class ActualizTest : public ::testing::Test {
protected:
    forms::ApplicationTitleScope titulo{"Pellindo Orvik"};
    // Records message boxes instead of leaving them waiting for a user; prompts() gives their
    // texts in the order they were shown.
    forms::ScriptedMessages mensajes;
    // The windows work on this session for as long as they live. They are locals of the test
    // bodies, so they are gone before the fixture's members are destroyed.
    SesionPrueba sesion;

    void SetUp() override {
        // With 01 as the working year, the year copied from is 00, which is why the messages below
        // speak of año 00.
        sesion.setCompany({.codigo = "00001",
                           .nombre = "ALFA, S.A.",
                           .anio = "01",
                           .fecha = "",
                           .imputacion = "",
                           .cambioEuro = ""});
        // The gaps at 00002 and 00004 let a typed code fall between two companies, and 00005 is
        // the last one.
        sesion.putTable(ranuras::Empresas, {{"00001", "", "", "", "", "ALFA, S.A."},
                                            {"00003", "", "", "", "", "GAMMA, S.L."},
                                            {"00005", "", "", "", "", "EPSILON, S.C."}});
    }
    // A table of a year other than the session's, in its own file.
    void tabla(const QString& fichero, Clase clase, const QString& nombre, const testkit::Rows& filas) {
        testkit::buildTables(sesion.folder.dataFolder(), fichero, clase, {{nombre, filas}});
    }
    void centros(const QString& fichero, const testkit::Rows& filas) {
        tabla(fichero, Clase::CompanyYear, "Centros", filas);
    }
    std::unique_ptr<Actualiz> abre() {
        auto ventana = std::make_unique<Actualiz>(sesion);
        ventana->Show();
        return ventana;
    }
    static QString caja(const Actualiz& v, const char* nombre, int i) {
        return v.control(nombre, i).prop("Text").toString();
    }
    static void marca(Actualiz& v, int casilla) { v.get<forms::CheckBox>("ChkTraspa", casilla).SetValue(1); }
};

// Side 1 is the start of the range and moves up to the next company, so 2 becomes 00003; side 2 is
// its end and moves down, so 4 becomes 00003 too. A start of 6 has no company at or above it and
// stays as 00006 with the name that says so.
TEST_F(ActualizTest, ATypedCodeSnapsToTheNearestCompanyOfItsSide) {
    auto ventana = abre();
    const struct {
        int lado;
        const char* tecleado;
        const char* codigo;
        const char* nombre;
    } cases[] = {
        {1, "2", "00003", "GAMMA, S.L."},
        {2, "4", "00003", "GAMMA, S.L."},
        {1, "", "00001", "ALFA, S.A."},
        {2, "0", "00005", "EPSILON, S.C."}, // 0 means to the end: 99999
        {1, "6", "00006", "Empresa Inexistente"},
    };
    for (const auto& c : cases) {
        ventana->control("Text1", c.lado).SetFocus();
        ventana->control("Text1", c.lado).setProp("Text", c.tecleado);
        // The code is resolved when its box is left, so the focus goes to the other side: 3 - 1 =
        // 2 and 3 - 2 = 1.
        ventana->control("Text1", 3 - c.lado).SetFocus();
        EXPECT_EQ(caja(*ventana, "Text1", c.lado), c.codigo) << c.lado << " " << c.tecleado;
        EXPECT_EQ(caja(*ventana, "Text2", c.lado), c.nombre) << c.lado << " " << c.tecleado;
    }
}

TEST_F(ActualizTest, LookupListsTheCompaniesAndFillsTheSide) {
    auto ventana = abre();
    QStringList mostradas;
    {
        // The callback acts as the user once the list is up, because the click below does not
        // return until the list closes. The inner block ends this interception before the second
        // one is set.
        forms::InterceptModal usuario([&](forms::Ventana& lista) {
            auto& l = lista.get<forms::ListBox>("List1", 1);
            for (int i = 0; i < l.ListCount(); ++i) mostradas << l.List(i);
            QTest::keyClick(&l, Qt::Key_Down);
            QTest::keyClick(&l, Qt::Key_Return);
        });
        QTest::mouseClick(ventana->control("Image1", 1).widget(), Qt::LeftButton); // sorted list
    }
    // Names fill 53 columns and two blanks follow, so the code starts at position 55. Sorting is
    // by name, which puts 00005 before 00003; one Down from the first line therefore picks
    // EPSILON.
    EXPECT_EQ(mostradas, (QStringList{QString("ALFA, S.A.").leftJustified(53) + "  00001",
                                      QString("EPSILON, S.C.").leftJustified(53) + "  00005",
                                      QString("GAMMA, S.L.").leftJustified(53) + "  00003"}));
    EXPECT_EQ(caja(*ventana, "Text1", 1), "00005");
    EXPECT_EQ(caja(*ventana, "Text2", 1), "EPSILON, S.C.");
    EXPECT_EQ(ventana->ActiveControl(), &ventana->control("Text1", 2));

    forms::InterceptModal cancela([](forms::Ventana& lista) {
        QTest::keyClick(&lista.get<forms::ListBox>("List1", 1), Qt::Key_Escape); // the order set by the click
    });
    ventana->control("Text1", 2).SetFocus();
    QTest::keyClick(ventana->ActiveControl()->widget()->focusWidget(), Qt::Key_F2);
    EXPECT_EQ(caja(*ventana, "Text1", 2), "");
}

TEST_F(ActualizTest, TheRunCopiesWhatIsTickedAndTellsWhatIsMissing) {
    tabla("NOM00A00.MDB", Clase::YearReference, "Contratos", {{"01", "A", "2000"}, {"02", "B", "2000"}});
    // Contract 01 exists in both years with different data, so the result shows that a row already
    // in the new year is kept and only 02 is added.
    sesion.putTable(ranuras::Contratos, {{"01", "A", "2001"}});
    centros("N0000100.MDB", {{"01", "ALMACEN"}});
    // Left without rows: this is 00001's table of year 01, which the copy must fill from
    // N0000100.MDB.
    sesion.putTable(ranuras::Centros);
    centros("N0000300.MDB", {{"07", "TALLER"}});
    centros("N0000301.MDB", {});

    auto ventana = abre();
    marca(*ventana, 0);
    // Box 0 ticks the contracts and box 5 the centres, as the tables checked below show.
    marca(*ventana, 5);
    ventana->control("Text1", 1).setProp("Text", "00001");
    ventana->control("Text1", 2).setProp("Text", "00005");
    ventana->control("Traspasar").fire(forms::Evento::Click);

    using Filas = std::vector<QStringList>;
    EXPECT_EQ(testkit::rowsOf(*sesion.estado().tabla(ranuras::Contratos), 3),
              (Filas{{"01", "A", "2001"}, {"02", "B", "2000"}}));
    EXPECT_EQ(testkit::rowsOf(*sesion.estado().tabla(ranuras::Centros), 2), (Filas{{"01", "ALMACEN"}}));
    // 00003 is not the session's company, so its copy is read from its own file.
    auto otra = dao::DBEngine::OpenDatabase(sesion.folder.dataFolder() + "N0000301.MDB");
    EXPECT_EQ(testkit::rowsOf(*otra->OpenRecordset("Centros", dao::dbOpenTable), 2),
              (Filas{{"07", "TALLER"}}));
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existen centros del año 00"}); // 00005 has no file of 00
    // The last copy made, 00003's centres, stays in the roll-over's slot over last year's file.
    const store::Tabla& origen = sesion.estado().tabla(ranuras::OrigenTraspaso);
    ASSERT_TRUE(origen);
    EXPECT_EQ(origen->Name().toUpper(), "CENTROS");
    EXPECT_EQ(testkit::rowsOf(*origen, 2), (Filas{{"07", "TALLER"}}));
    EXPECT_TRUE(sesion.estado().BDAuxiliar->Name().endsWith("N0000300.MDB"));
    // The progress bar and its label must be cleared once the run ends.
    EXPECT_FALSE(ventana->control("Bar1").Visible());
    EXPECT_EQ(ventana->control("Label2").prop("Caption").toString(), "");
}

// The copy lets events through at every row: meanwhile a company box clicked, typed into and left, a second
// start (a click that reached the button) and Escape do nothing, so every company of the range gets its
// centres, the copy runs once and the window stays open.
TEST_F(ActualizTest, WhileTheCopyRunsTheWindowTakesNothing) {
    sesion.putTable(ranuras::Centros);
    centros("N0000300.MDB", {{"07", "TALLER"}});
    centros("N0000301.MDB", {});
    centros("N0000500.MDB", {{"09", "OFICINA"}});
    centros("N0000501.MDB", {});
    auto ventana = abre();
    marca(*ventana, 5);
    ventana->control("Text1", 1).setProp("Text", "00001");
    ventana->control("Text1", 2).setProp("Text", "00005");
    bool abierta = false;
    // 00001 has no file of 00: its message is shown while the copy goes.
    mensajes.whileNextShown([&] {
        testkit::clickTypeAndTab(ventana->control("Text1", 1), "3");
        // Fired straight at the control, so the event arrives even if the button is disabled. A
        // second run would add its own message for 00001, and the single prompt expected below
        // rules that out.
        ventana->control("Traspasar").fire(forms::Evento::Click);
        QTest::keyClick(ventana.get(), Qt::Key_Escape);
        // Noted during the copy, since a check made only afterwards could not tell when the window
        // closed.
        abierta = ventana->isVisible();
    });
    QTest::mouseClick(ventana->control("Traspasar").widget(), Qt::LeftButton);

    using Filas = std::vector<QStringList>;
    for (const auto& [fichero, filas] : {std::pair{"N0000301.MDB", Filas{{"07", "TALLER"}}},
                                         std::pair{"N0000501.MDB", Filas{{"09", "OFICINA"}}}}) {
        auto base = dao::DBEngine::OpenDatabase(sesion.folder.dataFolder() + fichero);
        EXPECT_EQ(testkit::rowsOf(*base->OpenRecordset("Centros", dao::dbOpenTable), 2), filas) << fichero;
    }
    // Just one message: 00001 lacks a file of year 00, while 00003 and 00005 have theirs.
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existen centros del año 00"});
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(caja(*ventana, "Text1", 1), "00001");
    EXPECT_TRUE(ventana->control("Traspasar").Enabled() && ventana->control("Frame1", 1).Enabled());
}

// The range runs 00001, 00003, 00005. The first is copied, the second fails on its missing table
// and the third is not reached, so the closing message names 00001 as done and 00003 as
// incomplete.
TEST_F(ActualizTest, AnErrorShowsTheErrorBoxAndWhatWasDone) {
    centros("N0000100.MDB", {{"01", "ALMACEN"}});
    sesion.putTable(ranuras::Centros);
    // Last year's file of 00003, without its table.
    dao::DBEngine::CreateDatabase(sesion.folder.dataFolder() + "N0000300.MDB");
    auto ventana = abre();
    marca(*ventana, 5);
    ventana->control("Text1", 1).setProp("Text", "00001");
    ventana->control("Text1", 2).setProp("Text", "00005");
    ventana->control("Traspasar").fire(forms::Evento::Click);

    const QStringList avisos = mensajes.prompts();
    // An assertion that stops the test, because the lines below index both messages.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_TRUE(avisos[0].startsWith("3011  ")) << avisos[0].toStdString();
    EXPECT_EQ(avisos[1], "Traspaso interrumpido.\nCentros traspasados de las empresas: 00001.\n"
                         "Sin completar: empresa 00003.");
    EXPECT_TRUE(ventana->control("Traspasar").Enabled());
}

TEST_F(ActualizTest, EscapeClosesWithoutCopying) {
    auto ventana = abre();
    // A box is ticked so that there would be something to copy; the empty message list then shows
    // that Escape started nothing.
    marca(*ventana, 5);
    ventana->control("Text1", 1).SetFocus();
    QTest::keyClick(ventana->ActiveControl()->widget()->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
    // Closing must also reach the session, which notes the name of the window closed.
    EXPECT_EQ(sesion.avisos.last(), "cerrada Actualiz");
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

} // namespace
} // namespace settings
