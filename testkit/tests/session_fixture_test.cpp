/*
 * Checks that the session fixture sets up a session on a temporary program folder, with an active
 * company and tables in the database files where the session looks for them. The tests set the
 * company first where file names depend on its code and year, then put or build tables and look at
 * the session and the folder.
 */
#include "testkit/session_fixture.h"

#include "testkit/printers.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Rows = std::vector<QStringList>;

class SessionFixtureTest : public ::testing::Test {
protected:
    // "02" becomes the session's working year. The companies below use the year "01", so a file
    // named after the wrong one of the two shows up.
    testkit::SessionFixture<> fixture{"02"};
    // Refers into `fixture`, so it must stay declared after it.
    store::Sesion& session = fixture.session;
};

TEST_F(SessionFixtureTest, PathsPointIntoTheFolderAndTheCompanyFillsItsRecord) {
    EXPECT_EQ(session.RutaPrograma, fixture.folder.programFolder());
    EXPECT_EQ(session.RutaDatos, fixture.folder.dataFolder());
    EXPECT_EQ(session.AnioTrabajo, "02");

    fixture.setCompany({.codigo = "00007",
                        .nombre = "TALLERES",
                        .anio = "01",
                        .fecha = "31/12/01",
                        .imputacion = "X",
                        .cambioEuro = "166,386"});
    const store::EmpresaActiva company = session.empresa();
    EXPECT_EQ(company.codigo, "00007");
    // Compared trimmed, so a name padded with blanks passes.
    EXPECT_EQ(company.nombre.trimmed(), "TALLERES");
    EXPECT_EQ(company.anio, "01");
    EXPECT_EQ(company.fecha, "31/12/01");
    EXPECT_EQ(company.imputacion, "X");
    EXPECT_EQ(company.cambioEuro, "166,386");
}

TEST_F(SessionFixtureTest, SlotTablesGoToTheFileTheSessionOpensThemFrom) {
    fixture.setCompany({.codigo = "00007",
                        .nombre = "TALLERES",
                        .anio = "01",
                        .fecha = "",
                        .imputacion = "",
                        .cambioEuro = ""});
    // For each slot, the file expected in the data folder and the index its table opens on. The
    // working year "02" gives TRIBEL02.MDB, while company "00007" with its own year "01" gives
    // N0000701.MDB.
    const struct {
        ranuras::Ranura slot;
        const char* file;
        const char* index;
    } cases[] = {
        {ranuras::Empresas, "EMPRESAS.MDB", "icampo0"},
        {ranuras::M110, "TRIBEL02.MDB", "icampo1_3"}, // the working year's
        {ranuras::Contratos, "NOM00A01.MDB", "icampo0_1"},
        {ranuras::Centros, "N0000701.MDB", "icampo0"}, // the company's code and year
    };
    for (const auto& c : cases) {
        const store::Tabla table = fixture.putTable(c.slot);
        // The session must hand out the very table that putTable returned, not a second one opened
        // on the same file.
        EXPECT_EQ(session.tabla(c.slot), table) << c.file;
        EXPECT_TRUE(QFileInfo::exists(session.RutaDatos + c.file)) << c.file;
        EXPECT_EQ(table->Index().toLower(), c.index) << c.file; // index names disregard case
    }
}

TEST_F(SessionFixtureTest, CompanyTablesGoToTheActiveCompanysDatabaseOfTheYearGiven) {
    fixture.setCompany(
        {.codigo = "00007", .nombre = "", .anio = "01", .fecha = "", .imputacion = "", .cambioEuro = ""});
    // The year given wins over the company's own: "00" leads to N0000700.MDB although the company
    // is in "01".
    fixture.buildCompanyTables(schema::DatabaseKind::CompanyYear, "00", {{"Centros", {{"001"}}}});
    // A database of the Company kind has no year in its name, so the year is left empty and the
    // code alone gives NOM00007.MDB.
    fixture.buildCompanyTables(schema::DatabaseKind::Company, {}, {{"TrabajadoresFijo", {}}});
    EXPECT_TRUE(QFileInfo::exists(session.RutaDatos + "N0000700.MDB"));
    EXPECT_TRUE(QFileInfo::exists(session.RutaDatos + "NOM00007.MDB"));
}

TEST_F(SessionFixtureTest, APutTableReplacesTheSlotsTable) {
    fixture.putTable(ranuras::Delegaciones, {{"28600", "MADRID"}});
    fixture.putTable(ranuras::Delegaciones, {{"01600", "ALAVA"}});
    // Only the second row is left, so a put starts the table afresh instead of adding to it.
    EXPECT_EQ(testkit::rowsOf(*session.tabla(ranuras::Delegaciones), 2), (Rows{{"01600", "ALAVA"}}));
    EXPECT_THROW(fixture.putTable(ranuras::ListaConsulta), std::invalid_argument) << "a slot without a table";
}

} // namespace
