// The form-415 file of the diskette: the individual and the collective presentation against files written
// by hand from the record tables, and a second run that is refused or fails at any of its file steps.
#include "taxforms/modelo415/disco_415.h"

#include "taxforms/modelo190/tests/disco_prueba.h"

#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modelo415 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C415;
namespace M = campos::Man415;
using modelo190::RunDisco;

// FICHEROS_415 is a macro that this code takes from outside, and it gives the folder of the
// expected files.
QByteArray esperado(const char* nombre) {
    return modelo190::prueba::Esperado(QStringLiteral(FICHEROS_415), nombre);
}

testkit::Row empresa(const QString& codigo, const QString& administracion, const QString& nif,
                     const QString& nombre, const QString& telefono) {
    return testkit::rowWith(41, {{E::campo0, codigo},
                                 {E::campo3, administracion},
                                 {E::campo4, nif},
                                 {E::campo5, nombre},
                                 {E::campo15, telefono}});
}

// The summary's eight boxes from campo11 on.
testkit::Row resumen(const QString& codigo, const std::vector<QString>& casillas) {
    // The boxes go to consecutive fields, so the place in the list decides the box: the first
    // value is box 05, the second box 06. An empty list, as for company 00003, makes a row with
    // only its code, which still counts as a summary.
    std::map<int, rt::Variant> campos{{C::campo0, codigo}};
    for (std::size_t i = 0; i < casillas.size(); ++i) campos[C::campo11 + int(i)] = casillas[i];
    return testkit::rowWith(19, campos);
}

testkit::Row parte(const QString& empresa, const QString& clave, const QString& nif, const QString& nombre,
                   const QString& postal, const QString& municipio, const QString& via, const QString& numero,
                   const QString& importe) {
    // campo6 is left unset, since the generator does not read it.
    return testkit::rowWith(10, {{M::campo0, empresa},
                                 {M::campo1, clave},
                                 {M::campo2, nif},
                                 {M::campo3, nombre},
                                 {M::campo4, postal},
                                 {M::campo5, municipio},
                                 {M::campo7, via},
                                 {M::campo8, numero},
                                 {M::campo9, importe}});
}

// Companies 00001 (a party), 00002 (a party, no summary), 00003 (a summary without parties) and 00005 (a
// party) of a collective presentation; 00007, alone on its diskette, with a party of a key before "C" and
// three from "C" on: "Ñ" and accented capitals, a street number with letters, an amount with decimals.
class Disco415 : public ::testing::Test {
protected:
    // The summaries and the parties are two tables of the same database file, while the companies
    // have their own. The party rows are listed in order of company, key and NIF, the order in
    // which the records are expected.
    Disco415() {
        empresas = testkit::buildTable(
            carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
            {"Empresas",
             {empresa("00001", "08600", "A-08000001", "Alfa, S.A.", "931111111"),
              empresa("00002", "08600", "A08000002", "Beta Hermanos", "93 2222222"),
              empresa("00003", "", "A08000003", "Gamma", ""),
              empresa("00005", "08605", "A08000005", "Épsilon", "935555555"),
              empresa("00007", "08601", "b1234567", "Construcciones Peña, S.L.", "934-567890")}});
        resumenes =
            testkit::buildTable(carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
                                {"C415",
                                 {resumen("00001", {"100", "0", "1", "100"}), resumen("00003", {}),
                                  resumen("00005", {"", "", "1", "50"}),
                                  resumen("00007", {"1500,5", "200", "2", "1300", "1", "400", "", ""})}});
        partes = testkit::buildTable(
            carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
            {"Man415",
             {parte("00001", "C", "22222222J", "Roca Mas, Eva", "08002", "Badalona", "Mar", "7", "100"),
              parte("00002", "C", "44444444A", "Sin resumen", "08003", "Barcelona", "Sol", "1", "9"),
              parte("00005", "P", "55555555K", "Sanz Gil, Luis", "46002", "Gandía", "Sol", "3", "50"),
              parte("00007", "A", "33333333P", "Antes de la C", "08004", "Barcelona", "Luna", "1", "9"),
              parte("00007", "C", "12345678Z", "Muñoz Pérez, José", "08001", "Barcelona", "Gran Vía", "12",
                    "1000"),
              parte("00007", "C", "87654321X", "Peña Ruiz, Ana", "28001", "Madrid", "Calle Mayor", "5 bis",
                    "300,49"),
              parte("00007", "V", "11111111H", "Ruiz Gil, Pedro", "46001", "Valencia", "Colón", "", "400")}});

        ruta = carpeta.path("disquete/OP2000");
        // Only the folder is made, so the first run of each test finds no file at ruta.
        QDir().mkpath(carpeta.path("disquete"));
    }

    // The year and the administration code are the same for every run. The path and run belong to
    // the fixture, so a second call in one test carries on from the state the first one left.
    int genera(const QString& desde, const QString& hasta, bool colectiva) {
        return Generadisco415({*empresas, *resumenes, *partes}, filer, "08600", ruta,
                              {desde, hasta, "2000", colectiva}, run);
    }

    QByteArray fichero() const { return modelo190::prueba::Contenido(ruta); }

    // Declared before the recordsets, and therefore destroyed after them: the tables are released
    // before the temporary folder goes.
    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Recordset> empresas;
    std::shared_ptr<dao::Recordset> resumenes;
    std::shared_ptr<dao::Recordset> partes;
    files::Record filer = modelo190::prueba::Filer();
    QString ruta;
    RunDisco run;
};

// The party with key A is left out and three records remain. Group C has two parties and 1000 +
// 300 = 1300, since 300,49 counts as 300; group V has one party and 400.
TEST_F(Disco415, OneCompanyAloneOnItsDiskette) {
    EXPECT_EQ(genera("00007", "00007", false), 1);
    EXPECT_EQ(fichero(), esperado("disco_individual"));
}

TEST_F(Disco415, TwoRunsOfACollectiveDiskette) {
    // The range covers three companies but answers 2, because 00002 has a party and no summary
    // row.
    EXPECT_EQ(genera("00001", "00003", true), 2);
    // This run adds company 00005 to the file of the run before, and it answers its own companies,
    // not the total of both.
    EXPECT_EQ(genera("00005", "00005", true), 1);
    EXPECT_EQ(fichero(), esperado("disco_colectivo"));
    EXPECT_EQ((std::tuple{run.declarantes, run.perceptores}), (std::tuple{0, 0}))
        << "form 415 counts nothing";
}

// A second run refused by a negative amount, or failed at any of its file steps in turn, leaves the
// first run's file; a failure after the new copy took the file's place leaves the second's.
TEST_F(Disco415, ASecondRunThatFailsLeavesTheFirstRunsFile) {
    // The file and the run state are saved together after the first run, because a second run
    // starts from both. The second run is then made once without trouble, to have its file for
    // comparison.
    genera("00001", "00003", true);
    const QByteArray primera = fichero();
    const RunDisco antes = run;
    genera("00005", "00005", true);
    const QByteArray segunda = fichero();
    // Puts back the state between the two runs. Opening with WriteOnly truncates, so nothing of a
    // longer second file remains, and the write is complete once f is closed at the end of the
    // lambda.
    const auto vuelve = [&] {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(primera);
        run = antes;
    };

    vuelve();
    // Changes the amount of the only party of company 00005. Seek works on the recordset's current
    // index, which must be one on company, key and NIF, and this lambda does not select it. A
    // failed ASSERT leaves just the lambda, not the test.
    const auto importe = [&](const QString& valor) {
        partes->Seek("=", {"00005", "P", "55555555K"});
        ASSERT_FALSE(partes->NoMatch());
        partes->Edit();
        partes->setValue(M::campo9, valor);
        partes->Update();
    };
    // The minus sign makes RegistroParte415 throw while the records of the second run are being
    // built.
    importe("-50");
    try {
        genera("00005", "00005", true);
        ADD_FAILURE() << "a negative amount";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 5);
        EXPECT_TRUE(error.description().startsWith("Declarado 55555555K (Sanz Gil, Luis), el importe de las "
                                                   "operaciones (posiciones 130 a 142): el importe -50 es "
                                                   "negativo"))
            << error.description().toStdString();
    }
    EXPECT_EQ(fichero(), primera);
    // The valid amount has to be back before the next step, or each run there would be refused for
    // the amount and no file step would be reached.
    importe("50");

    EXPECT_GE(modelo190::prueba::FallaCadaPaso(
                  vuelve, [&] { genera("00005", "00005", true); },
                  [&](int paso) {
                      // Either whole file is accepted, since the step that failed may come before
                      // or after the change of name; a mixture or a cut file is not.
                      const QByteArray queda = fichero();
                      EXPECT_TRUE(queda == primera || queda == segunda) << "step " << paso;
                  }),
              3)
        << "the copy's flush, its change of name, the folder's flush";
    // Once the failures are over, the file must be the complete one of both runs, the same as in
    // the test without failures.
    EXPECT_EQ(fichero(), esperado("disco_colectivo"));
}

} // namespace
} // namespace modelo415
