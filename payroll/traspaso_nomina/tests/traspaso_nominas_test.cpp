/*
 * These tests build small company and year databases in a temporary folder, run the payslip copy
 * over them and read table Nomina back in full. The fixture creates the company database; each
 * test that copies fills its year files with `anio`, starts the copy with `traspasa` and compares
 * what `nominas` reads with the expected rows. Notices and progress calls gather in fixture
 * members, and another member makes the progress callback raise on demand. One test skips the copy
 * and calls CalculaPeriodo directly on an opened table.
 */
#include "payroll/traspaso_nomina/traspaso_nominas.h"

#include "store/schema/campos.h"
#include "store/schema/table_schema.h"

#include "platform/runtime/dates.h"
#include "testkit/raised_error.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>
#include <map>

namespace rendak {
namespace {

namespace N = campos::Nomina;
namespace V = campos::TrabajadoresVar;
using schema::DatabaseKind;

rt::Variant fecha(int anio, int mes, int dia) {
    return rt::Variant(rt::Date{rt::daySerial(anio, mes, dia)});
}

// A stored payslip: its key and a few fields; the rest stays Null.
testkit::Row nomina(const QString& mes, const QString& tipo, const QString& trabajador,
                    const QString& situacion, std::map<int, rt::Variant> otros = {}) {
    // std::map::insert keeps an entry that is already there, so a key field passed in `otros`
    // would win over the parameter of the same field.
    otros.insert({{N::campo0, mes}, {N::campo1, tipo}, {N::campo2, trabajador}, {N::campo3, situacion}});
    return testkit::rowWith(N::campo180 + 1, otros);
}

// `alta` and `baja` land in campo5 and campo6, the two dates CalculaPeriodo reads; a worker who
// has not left takes a Null `baja`.
testkit::Row situacion(const QString& trabajador, const QString& numero, const rt::Variant& alta,
                       const rt::Variant& baja) {
    return testkit::rowWith(
        V::campo6 + 1, {{V::campo0, trabajador}, {V::campo1, numero}, {V::campo5, alta}, {V::campo6, baja}});
}

// GoogleTest makes a new fixture for each test, so the folder, the lists and `fallaTras` start
// afresh and no test sees the files of another.
class Traspaso : public ::testing::Test {
protected:
    // Worker 00001 joined on 15/03/01 and worker 00002 left on 20/03/01, so a copy into month 03
    // of year 01 shows a late start and an early end. Worker 00003, used further down, has no row
    // here and stands for a situation that is not on file.
    Traspaso() {
        testkit::buildTables(carpeta.dataFolder(), "NOM00001.MDB", DatabaseKind::Company,
                             {{"TrabajadoresVar",
                               {situacion("00001", "001", fecha(2001, 3, 15), rt::Variant(rt::Null)),
                                situacion("00002", "001", fecha(1999, 1, 1), fecha(2001, 3, 20))}}});
    }

    // `yy` ends the file name: "01" gives N0000101.MDB, which the copy must find from company
    // 00001 and year 01. A year not built by the test is a missing database for the copy.
    void anio(const QString& yy, const testkit::Rows& nominas) {
        testkit::buildTables(carpeta.dataFolder(), "N00001" + yy + ".MDB", DatabaseKind::CompanyYear,
                             {{"Nomina", nominas}});
    }
    // Opens the file anew, so it reads what was really stored. The order by month, worker and type
    // is what lets the tests pick rows by position.
    std::vector<QStringList> nominas(const QString& yy) {
        auto db = dao::DBEngine::OpenDatabase(carpeta.dataFolder() + "N00001" + yy + ".MDB");
        auto tabla =
            db->OpenRecordset("SELECT * FROM Nomina ORDER BY Campo0, Campo2, Campo1", dao::dbOpenSnapshot);
        std::vector<QStringList> filas;
        for (; !tabla->Eof(); tabla->MoveNext()) {
            QStringList f;
            for (int c = N::campo0; c <= N::campo180; ++c) {
                const rt::Variant v = tabla->value(c);
                // The marker keeps Null apart from the empty text; the copy turns one into the
                // other in some fields, and the tests must see it.
                f << (v.isNull() ? QString("<null>") : v.toString());
            }
            filas.push_back(f);
        }
        return filas;
    }
    ResultadoTraspaso traspasa(const TraspasoNominas& t) {
        return TraspasaNominas(
            carpeta.dataFolder(), t, [this](const QString& a) { avisos << a; },
            [this](int hechas, int total) {
                progreso << QString("%1/%2").arg(hechas).arg(total);
                // `hechas` starts at 1, so the default 0 never raises. A value of 2 raises once
                // the second payslip has been written, while the transaction is still open.
                if (fallaTras == hechas) rt::raise(3260);
            });
    }

    testkit::TempProgramFolder carpeta;
    QStringList avisos;
    QStringList progreso;
    int fallaTras = 0;
};

TEST_F(Traspaso, EachPayslipOfTheMonthIsAddedWithItsPeriodInTheDestination) {
    // Three payslips belong to the origin month 02 and one to month 01, which must stay out. After
    // the copy the seven rows read 01/00001, 02/00001, 02/00002, 02/00003, 03/00001, 03/00002,
    // 03/00003; the indexes below rest on that order.
    anio("01", {nomina("02", "N", "00001", "001",
                       {{N::campo4, "TALLERES PEÑA SL"},
                        {N::campo14, fecha(1999, 2, 1)},
                        {N::campo15, "01"},
                        {N::campo17, "2001"},
                        {N::campo24, "1000,00"},
                        {N::campo155, "943,80"},
                        {N::campo176, "28"},
                        {N::campo177, "02"},
                        {N::campo178, "2001"}}),
                nomina("02", "P", "00002", "001"), nomina("02", "N", "00003", "001"),
                nomina("01", "N", "00001", "001")});
    const ResultadoTraspaso r = traspasa({"00001", "02", "01", "03", "01"});
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("; ").toStdString();
    EXPECT_EQ(r.copiadas, 3);
    EXPECT_EQ(r.existentes, 0);
    EXPECT_EQ(progreso, QStringList({"1/3", "2/3", "3/3"}));

    const std::vector<QStringList> filas = nominas("01");
    ASSERT_EQ(filas.size(), 7u);
    const QStringList& copia = filas[4]; // month 03, worker 00001
    const QStringList& original = filas[1];
    ASSERT_EQ(copia[N::campo2], "00001");
    for (int c = N::campo0; c <= N::campo180; ++c) {
        // The fields the copy rewrites; the others must match the original. campo17 goes from
        // "2001" to "01", while campo178 keeps its "2001".
        const std::map<int, QString> cambian{{N::campo0, "03"},  {N::campo15, "15"}, {N::campo16, "03"},
                                             {N::campo17, "01"}, {N::campo18, "31"}, {N::campo19, "03"},
                                             {N::campo20, "01"}, {N::campo177, "03"}};
        const auto cambio = cambian.find(c);
        if (cambio != cambian.end())
            EXPECT_EQ(copia[c], cambio->second) << "field " << c;
        else if (original[c] == "<null>" && c != N::campo14)
            EXPECT_EQ(copia[c], c == N::campo156 || c == N::campo162 || c == N::campo168 ? "<null>" : "")
                << "field " << c << ": a text without value is written as the empty text";
        else
            EXPECT_EQ(copia[c], original[c]) << "field " << c;
    }
    // Left the company on 20/03/01; a payslip of a situation no longer on file takes the whole month.
    EXPECT_EQ(filas[5][N::campo15], "01");
    EXPECT_EQ(filas[5][N::campo18], "20");
    EXPECT_EQ(filas[6][N::campo18], "31");
}

TEST_F(Traspaso, PeriodDaysFollowTheDestinationMonth) {
    auto db = testkit::buildTables(
        carpeta.dataFolder(), "NOM00009.MDB", DatabaseKind::Company,
        {{"TrabajadoresVar", {situacion("00001", "001", fecha(2001, 3, 15), fecha(2001, 3, 20))}}});
    // Opened by table name and not through a query, because CalculaPeriodo selects an index on it
    // and seeks.
    auto situaciones = db->OpenRecordset("TrabajadoresVar");
    // The first case has both dates inside the month; in April neither is; March 02 has the right
    // month but another year, so both dates are ignored. The two Februaries check the leap year:
    // 29 days in 00, 28 in 01.
    const struct {
        const char* mes;
        const char* anio;
        const char* desde;
        const char* hasta;
    } casos[] = {{"03", "01", "15", "20"},
                 {"04", "01", "01", "30"},
                 {"03", "02", "01", "31"},
                 {"02", "00", "01", "29"},
                 {"02", "01", "01", "28"}};
    for (const auto& c : casos) {
        const PeriodoTraspaso p = CalculaPeriodo(*situaciones, "00001", "001", c.mes, c.anio);
        EXPECT_EQ(p.diaInicio, c.desde) << c.mes << "/" << c.anio;
        EXPECT_EQ(p.diaFin, c.hasta) << c.mes << "/" << c.anio;
    }
}

TEST_F(Traspaso, AcrossYearsTheDestinationYearIsWrittenInTwoDigits) {
    anio("00", {nomina("12", "N", "00001", "001", {{N::campo17, "2000"}})});
    // The destination file has to exist even with no rows, or the copy would stop at its notice
    // about the destination database.
    anio("01", {});
    EXPECT_EQ(traspasa({"00001", "12", "00", "01", "01"}).copiadas, 1);
    const std::vector<QStringList> filas = nominas("01");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][N::campo17], "01");
    EXPECT_EQ(filas[0][N::campo20], "01");
    EXPECT_EQ(nominas("00").size(), 1u) << "the origin is not touched";
}

TEST_F(Traspaso, APayslipAlreadyInTheDestinationMonthIsLeftAsItIsAndNotDoubled) {
    anio("01", {nomina("02", "N", "00001", "001", {{N::campo24, "1000,00"}}),
                nomina("02", "N", "00002", "001", {{N::campo24, "500,00"}}),
                nomina("02", "N", "00002", "001", {{N::campo24, "999,00"}}), // a second row of one key
                nomina("03", "N", "00001", "001", {{N::campo24, "1200,00"}})});
    // Worker 00001 already has a payslip in month 03, and the second row of worker 00002 repeats
    // the key just added: two left out, one copied.
    const ResultadoTraspaso r = traspasa({"00001", "02", "01", "03", "01"});
    EXPECT_EQ(r.copiadas, 1);
    EXPECT_EQ(r.existentes, 2);
    std::vector<QStringList> marzo;
    for (const QStringList& f : nominas("01"))
        if (f[N::campo0] == "03") marzo.push_back(f);
    ASSERT_EQ(marzo.size(), 2u);
    EXPECT_EQ(marzo[0][N::campo24], "1200,00") << "the destination's own payslip stays";
    EXPECT_EQ(marzo[1][N::campo24], "500,00");
    // Run again: nothing more is added.
    EXPECT_EQ(traspasa({"00001", "02", "01", "03", "01"}).copiadas, 0);
}

TEST_F(Traspaso, AFailureHalfWayLeavesTheDestinationAsItWas) {
    // The payslip of worker 00009 is in the destination month beforehand, so the comparison with
    // `antes` also shows that undoing the copy does not remove older rows.
    anio("01", {nomina("02", "N", "00001", "001"), nomina("02", "N", "00002", "001"),
                nomina("02", "N", "00003", "001"), nomina("03", "N", "00009", "001")});
    const std::vector<QStringList> antes = nominas("01");
    fallaTras = 2;
    EXPECT_RAISES(traspasa({"00001", "02", "01", "03", "01"}), 3260);
    EXPECT_EQ(nominas("01"), antes);
    fallaTras = 0;
    EXPECT_EQ(traspasa({"00001", "02", "01", "03", "01"}).copiadas, 3)
        << "and a later copy goes through whole";
}

TEST_F(Traspaso, ChecksComeFirstAndCopyNothing) {
    anio("01", {nomina("02", "N", "00001", "001")});
    // Each case passes the checks before its own and fails at that one. "../x" is not made of
    // digits, so no file name is built from it and it gives the same notice as a missing origin.
    const struct {
        TraspasoNominas t;
        const char* aviso;
    } casos[] = {
        {{"00001", "03", "01", "03", "01"}, "Las fechas de origen y destino no pueden coincidir"},
        {{"00001", "02", "99", "03", "01"}, "No existe una base de datos para los datos de origen"},
        {{"00001", "05", "01", "06", "01"}, "No existe ninguna nómina para el mes y el año seleccionados"},
        {{"00001", "02", "01", "03", "02"}, "La base de datos de destino no existe"},
        {{"../x", "02", "01", "03", "01"}, "No existe una base de datos para los datos de origen"},
    };
    for (const auto& c : casos) {
        // The list gathers over calls; emptied here, it must then hold exactly one notice, which
        // proves that the copy stops at the first failed check.
        avisos.clear();
        EXPECT_EQ(traspasa(c.t).copiadas, 0);
        EXPECT_EQ(avisos, QStringList{QString::fromUtf8(c.aviso)});
    }
    EXPECT_EQ(nominas("01").size(), 1u);
}

} // namespace
} // namespace rendak
