// The form-180 file of the diskette: the individual and the collective presentation against files written
// by hand from the record tables, and a second run that is refused or fails at any of its file steps.
#include "taxforms/modelo180/disco_180.h"

#include "taxforms/modelo190/tests/disco_prueba.h"

#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modelo180 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C180;
namespace M = campos::Man180;
using modelo190::RunDisco;

// FICHEROS_180 has to be defined as a string literal, since QStringLiteral takes nothing else.
QByteArray esperado(const char* nombre) {
    return modelo190::prueba::Esperado(QStringLiteral(FICHEROS_180), nombre);
}

// The map comes by value so that the code can be added to it. operator[] assigns, so `codigo` wins
// over a campo0 already in the map.
testkit::Row resumen(const QString& codigo, std::map<int, rt::Variant> campos) {
    campos[C::campo0] = codigo;
    return testkit::rowWith(21, campos);
}

// The map's insert leaves a key that is already there, so a campo0 to campo4 given in `campos`
// would win over the argument, the reverse of what resumen does. The twelve months take campo11 to
// campo34 in pairs of base and withholding: campo11 and campo12 for the first, campo33 and campo34
// for the last. The percentage is campo35.
testkit::Row arrendador(const QString& empresa, const QString& clave, const QString& nif,
                        const QString& devengo, const QString& nombre, std::map<int, rt::Variant> campos) {
    campos.insert({{M::campo0, empresa},
                   {M::campo1, clave},
                   {M::campo2, nif},
                   {M::campo3, devengo},
                   {M::campo4, nombre}});
    return testkit::rowWith(36, campos);
}

// Companies 00001 (two lessors and one of a key before "1"), 00002 (a lessor, no summary), 00003 (a summary
// without lessors) and 00005 (one lessor) of a collective presentation; 00007, alone on its diskette, with
// three lessors: the representative's mark, "Ñ" and accented capitals with bases below zero, and the years
// of accrual 98, none and 00.
class Disco180 : public ::testing::Test {
protected:
    // The codes leave gaps at 00004 and 00006, and 00002 has no row in the summary table, so a
    // range has to step over both kinds of absence.
    Disco180() {
        empresas = testkit::buildTable(
            carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
            {"Empresas",
             {modelo190::prueba::Empresa("00001", "A-08000001", "Alfa, S.A.", "931111111"),
              modelo190::prueba::Empresa("00002", "A08000002", "Beta Hermanos", "93 2222222"),
              modelo190::prueba::Empresa("00003", "A08000003", "Gamma", ""),
              modelo190::prueba::Empresa("00005", "A08000005", "Épsilon", "935555555"),
              modelo190::prueba::Empresa("00007", "b1234567", "Construcciones Peña, S.L.", "93-4567890")}});
        // The stored sums deliberately disagree with the lessors' rows: 00001 has -300 in campo12,
        // while its two lessors' bases are 100 and -50. Resumen180 has no member for such sums;
        // the declarant record takes them from Totales180.
        resumenes = testkit::buildTable(
            carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
            {"C180",
             {resumen("00001",
                      {{C::campo11, "2"}, {C::campo12, "-300"}, {C::campo13, "30"}, {C::campo20, "Ana"}}),
              resumen("00003", {{C::campo7, "7"}, {C::campo9, "X"}, {C::campo10, "6"}, {C::campo11, "0"}}),
              resumen("00005", {{C::campo12, "405"}, {C::campo13, "60,5"}}),
              resumen("00007", {{C::campo7, "123"},
                                {C::campo8, "X"},
                                {C::campo11, "3"},
                                {C::campo12, " 12345,50 "},
                                {C::campo13, "2345"},
                                {C::campo20, "José Núñez"}})}});
        arrendadores = testkit::buildTable(
            carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
            {"Man180",
             {arrendador("00001", "0", "33333333P", "", "Antes de la clave uno", {{M::campo11, "9"}}),
              arrendador("00001", "1", "11111111H", "", "Pérez Ruiz, Juan",
                         {{M::campo9, "08"}, {M::campo11, "100"}, {M::campo12, "15"}, {M::campo35, "15"}}),
              arrendador("00001", "2", "22222222J", "99", "Roca Mas, Eva",
                         {{M::campo9, "28"}, {M::campo33, "-50"}, {M::campo35, "0"}}),
              arrendador("00002", "1", "44444444A", "", "Sin resumen", {{M::campo11, "9"}}),
              arrendador("00005", "1", "55555555K", "01", "Sanz Gil, Luis",
                         {{M::campo9, "46"}, {M::campo11, "200"}, {M::campo12, "38"}, {M::campo35, "19"}}),
              arrendador("00007", "1", "12345678Z", "98", "García López, Ana",
                         {{M::campo9, "08"},
                          {M::campo10, "X"},
                          {M::campo11, "1000,50"},
                          {M::campo12, "150"},
                          {M::campo13, "1000"},
                          {M::campo14, "150"},
                          {M::campo35, "15"}}),
              arrendador(
                  "00007", "1", "87654321X", "", "Muñoz Pérez, José",
                  {{M::campo9, "28"}, {M::campo11, "-1000,40"}, {M::campo12, "75"}, {M::campo35, "7,5"}}),
              arrendador("00007", "2", "11111111H", "00", "Ruiz Gil, Pedro",
                         {{M::campo33, "300"}, {M::campo34, "57"}, {M::campo35, "19"}})}});

        // Only the folder is made here, not the file, so the first run of each test finds nothing
        // at `ruta`.
        ruta = carpeta.path("disquete/RTPA2000");
        QDir().mkpath(carpeta.path("disquete"));
    }

    // The year is fixed at 2000 and `run` is the fixture's, so successive calls within one test
    // are successive generations of the same run.
    int genera(const QString& desde, const QString& hasta, bool colectiva) {
        return Generadisco180({*empresas, *resumenes, *arrendadores}, filer, ruta,
                              {desde, hasta, "2000", colectiva}, run);
    }

    QByteArray fichero() const { return modelo190::prueba::Contenido(ruta); }

    // Declared before the recordsets, so that it is built before them and destroyed after them:
    // their databases lie in its folder.
    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Recordset> empresas;
    std::shared_ptr<dao::Recordset> resumenes;
    std::shared_ptr<dao::Recordset> arrendadores;
    files::Record filer = modelo190::prueba::Filer();
    QString ruta;
    RunDisco run;
};

// Company 00007 shows that units are rounded for each lessor and then summed: 1000,50 + 1000 gives
// 2001, -1000,40 gives -1000 and 300 stays, 1301 in all, where rounding the plain sum 1300,10
// would give 1300. In a file of the year 2000 the accrual "98" is written 1998, while none and
// "00" both give 0000. The file is compared again after DSalir180 to prove that a refused leave
// writes nothing.
TEST_F(Disco180, OneCompanyAloneOnItsDiskette) {
    EXPECT_EQ(genera("00007", "00007", false), 1);
    EXPECT_EQ(fichero(), esperado("disco_individual"));
    EXPECT_FALSE(DSalir180(run)) << "an individual file has no counts";
    EXPECT_EQ(fichero(), esperado("disco_individual"));
}

// The first call answers 2 because 00002 lacks a summary and is skipped, while 00003 counts
// although it has no lessors.
TEST_F(Disco180, TwoRunsOfACollectiveDisketteAndTheLeave) {
    EXPECT_EQ(genera("00001", "00003", true), 2);
    // Index 109 is position 110 of the presenter record, which opens the file; the fourteen zeros
    // hold the places of both counters.
    EXPECT_EQ(fichero().mid(109, 14), QByteArray(14, '0')) << "the counts are written on leaving";
    EXPECT_EQ(genera("00005", "00005", true), 1);
    // Declarants are 2 + 1. Lessors are 2 for 00001, none for 00003 and 1 for 00005; the row of
    // key "0" would make them 4 if it were read.
    EXPECT_EQ((std::tuple{run.declarantes, run.perceptores}), (std::tuple{3, 3}));
    EXPECT_TRUE(DSalir180(run));
    EXPECT_EQ(fichero(), esperado("disco_colectivo"));
}

// A second run refused by a lessor's percentage of 100, or failed at any of its file steps in turn, leaves
// the first run's file and counts; a failure after the new copy took the file's place leaves the second's.
TEST_F(Disco180, ASecondRunThatFailsLeavesTheFirstRunsFile) {
    // Both runs are made once without failures, to keep the file and the run state that belong
    // together after each.
    genera("00001", "00003", true);
    const QByteArray primera = fichero();
    const RunDisco antes = run;
    genera("00005", "00005", true);
    const QByteArray segunda = fichero();
    const RunDisco despues = run;
    // The file and `run` go back together, as a later generation is tied to the file its run left.
    // WriteOnly truncates, so nothing of the longer second file remains, and `f` closes at the end
    // of the lambda, before the next generation opens the path. A failed ASSERT_TRUE leaves only
    // this lambda, not the test.
    const auto vuelve = [&] {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(primera);
        run = antes;
    };
    const auto cuenta = [](const RunDisco& r) { return std::tuple{r.declarantes, r.perceptores}; };

    // The disk still holds the second run's file at this point.
    vuelve();
    // The key is company, key, identifier and year of accrual. Edit needs a current row, hence the
    // ASSERT on NoMatch before it.
    arrendadores->Seek("=", {"00005", "1", "55555555K", "01"});
    ASSERT_FALSE(arrendadores->NoMatch());
    arrendadores->Edit();
    // In hundredths 100 is 10000, five digits for a field of four; 99,99 (9999) is the largest
    // that fits.
    arrendadores->setValue(M::campo35, "100");
    arrendadores->Update();
    try {
        genera("00005", "00005", true);
        ADD_FAILURE() << "a percentage of 100";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 6);
        EXPECT_TRUE(error.description().startsWith(
            "Arrendador 55555555K (Sanz Gil, Luis), el porcentaje de retención (posiciones 93 a 96)"))
            << error.description().toStdString();
    }
    EXPECT_EQ(fichero(), primera);
    EXPECT_EQ(cuenta(run), cuenta(antes));
    // Edit relies on the row found by the Seek still being current after the refused run. The 19
    // has to be back before the next step, or no run could produce `segunda` again.
    arrendadores->Edit();
    arrendadores->setValue(M::campo35, "19");
    arrendadores->Update();

    // Requiring at least three steps keeps the check from passing because nothing was made to
    // fail.
    EXPECT_GE(modelo190::prueba::FallaCadaPaso(
                  vuelve, [&] { genera("00005", "00005", true); },
                  [&](int paso) {
                      // Whichever file is left, the counts have to be those of that same file; a
                      // mixture would make the leave write wrong numbers into the presenter
                      // record.
                      const QByteArray queda = fichero();
                      EXPECT_TRUE(queda == primera || queda == segunda) << "step " << paso;
                      EXPECT_EQ(cuenta(run), cuenta(queda == primera ? antes : despues)) << "step " << paso;
                  }),
              3)
        << "the copy's flush, its change of name, the folder's flush";
    // The leave works on what the last pass left, so the expected file is reached only if the
    // second run finally stands in both `run` and the file.
    EXPECT_TRUE(DSalir180(run));
    EXPECT_EQ(fichero(), esperado("disco_colectivo"));
}

} // namespace
} // namespace modelo180
