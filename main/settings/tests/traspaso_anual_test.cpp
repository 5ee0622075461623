/*
 * Runs Traspasa, which copies last year's tables into those of the working year, over real
 * database files in a temporary folder. Host plays the part of the window: it hands over the open
 * target tables, holds the source the run opens, and records messages and progress. The year
 * tables share one source file, while Centros has one file for each company. The Traspaso tests
 * build sources and targets first, then call Traspasa with the tables and a company range, and
 * compare the rows, the messages and the result's account of what was done.
 */
#include "main/settings/traspaso_anual.h"

#include "store/schema/table_schema.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/dao/dao.h"

#include <gtest/gtest.h>

#include <map>

namespace settings {
namespace {

// The session as the window gives it: the working year's tables open in their slots, the companies table,
// and the centres of any company opened from its own file.
class Host : public AnfitrionTraspaso {
public:
    explicit Host(QString folder) : folder_(std::move(folder)) {}

    QString rutaDatos() const override { return folder_; }
    QString anioTrabajo() const override { return year; }
    std::shared_ptr<dao::Recordset> empresas() override { return companies; }
    std::shared_ptr<dao::Recordset> destino(TablaTraspaso tabla, const QString& empresa) override {
        // The company matters for Centros alone. For a table that was not set, operator[] adds a
        // null pointer, so an absent target reads as null, as after the erase of Contratos in a
        // later test.
        if (tabla != TablaTraspaso::Centros) return targets[tabla];
        auto it = centres.find(empresa);
        // Null here means that the company has no database of the working year, which the run
        // tells before it goes on to the next company.
        return it == centres.end() ? nullptr : it->second;
    }
    // Returned by reference, as is the table below: the run puts what it opens into the host, and
    // a test can still inspect it afterwards.
    std::shared_ptr<dao::Database>& baseOrigen() override { return sourceFile; }
    std::shared_ptr<dao::Recordset>& tablaOrigen() override { return sourceTable; }
    void aviso(const QString& texto) override { messages << texto; }
    void empieza(const QString& rotulo, long filas) override {
        progress << QStringLiteral("%1 0..%2").arg(rotulo).arg(filas);
    }
    void avanza(long filas) override { progress << QString::number(filas); }
    void termina() override { progress << "end"; }

    std::shared_ptr<dao::Recordset> companies;
    std::map<TablaTraspaso, std::shared_ptr<dao::Recordset>> targets;
    std::map<QString, std::shared_ptr<dao::Recordset>> centres;
    std::shared_ptr<dao::Database> sourceFile;
    std::shared_ptr<dao::Recordset> sourceTable;
    QStringList messages;
    QStringList progress;
    QString year = "01";

private:
    QString folder_;
};

using Filas = std::vector<QStringList>;
using Clase = schema::DatabaseKind;

class Traspaso : public ::testing::Test {
protected:
    // A table as its schema builds it, in a file of the data folder, opened on its key.
    std::shared_ptr<dao::Recordset> table(const QString& file, Clase kind, const QString& name,
                                          const testkit::Rows& rows) {
        return testkit::buildTable(folder.dataFolder(), file, kind, {name, rows});
    }
    // Last year's year database (on disk in upper case: the look-up disregards case) and this year's.
    void yearTables(const QString& lastYearFile) {
        // The keys cover the three situations a copy meets: 01 is in both years, 02 only in the
        // last and 09 only in this one. IRPF repeats the pattern with 00100, 00200 and 00900.
        testkit::buildTables(folder.dataFolder(), lastYearFile, Clase::YearReference,
                             {{"Contratos", {{"01", "A", "indefinido 2000"}, {"02", "B", "temporal 2000"}}},
                              {"IRPF", {{"00100", "2000: 2%"}, {"00200", "2000: 5%"}}},
                              {"IRPFE", {}}});
        host.targets[TablaTraspaso::Contratos] =
            table("NOM00A01.MDB", Clase::YearReference, "Contratos",
                  {{"01", "A", "indefinido 2001"}, {"09", "Z", "solo 2001"}});
        host.targets[TablaTraspaso::Irpf] = table("NOM00A01.MDB", Clase::YearReference, "IRPF",
                                                  {{"00100", "2001: 3%"}, {"00900", "solo 2001"}});
        // IRPFE is empty on both sides, which exercises a copy of zero rows.
        host.targets[TablaTraspaso::IrpfEuros] = table("NOM00A01.MDB", Clase::YearReference, "IRPFE", {});
        host.targets[TablaTraspaso::Cotizacion] =
            table("NOM00A01.MDB", Clase::YearReference, "Cotizacion", {});
    }
    void companies(const QStringList& codes) {
        testkit::Rows rows;
        for (const QString& code : codes) rows.push_back({code, "", "", "", "", "EMPRESA " + code});
        host.companies = table("EMPRESAS.MDB", Clase::General, "Empresas", rows);
    }
    // A company's centres: last year's file (unless `last` is empty) and this year's open table.
    void centres(const QString& code, const testkit::Rows& last, const testkit::Rows& now,
                 bool lastHasTable = true) {
        // The 00 is fixed, so these centres suit the default working year 01: code 00001 gives
        // N0000100.MDB as the source and N0000101.MDB as the target.
        const QString lastFile = "N" + code + "00.MDB";
        // Three set-ups: a file without the Centros table, a file with rows, or no file at all
        // when `last` is empty. An existing table without rows cannot be asked for here.
        if (!lastHasTable)
            dao::DBEngine::CreateDatabase(folder.dataFolder() + lastFile);
        else if (!last.empty())
            table(lastFile, Clase::CompanyYear, "Centros", last);
        host.centres[code] = table("N" + code + "01.MDB", Clase::CompanyYear, "Centros", now);
    }

    testkit::TempProgramFolder folder;
    // Declared after folder, whose path it needs when it is built.
    Host host{folder.dataFolder()};
};

TEST_F(Traspaso, YearTablesKeepOrOverwriteExistingRowsAndAddTheMissingOnes) {
    yearTables("NOM00A00.MDB");
    // The last two values are the company range, left empty because no centres are asked for.
    const ResultadoTraspaso r =
        Traspasa({{TablaTraspaso::Contratos, TablaTraspaso::Irpf, TablaTraspaso::IrpfEuros}, {}, {}}, host);

    ASSERT_FALSE(r.error) << r.error->description().toStdString();
    // In Contratos the working year wins: 01 A keeps its 2001 text, 02 B is added and 09 Z stays.
    EXPECT_EQ(
        testkit::rowsOf(*host.targets[TablaTraspaso::Contratos], 3),
        (Filas{{"01", "A", "indefinido 2001"}, {"02", "B", "temporal 2000"}, {"09", "Z", "solo 2001"}}));
    // In IRPF last year wins on a shared key: 00100 changes from 2001: 3% to 2000: 2%. 00900 has
    // no source row and stays.
    EXPECT_EQ(testkit::rowsOf(*host.targets[TablaTraspaso::Irpf], 2),
              (Filas{{"00100", "2000: 2%"}, {"00200", "2000: 5%"}, {"00900", "solo 2001"}}));
    EXPECT_TRUE(testkit::rowsOf(*host.targets[TablaTraspaso::IrpfEuros], 2).empty());
    // An empty source still shows and hides the bar.
    EXPECT_EQ(host.progress, (QStringList{"TRASPASANDO CONTRATOS 0..2", "1", "2", "end",
                                          "TRASPASANDO TABLA I.R.P.F. EN PESETAS 0..2", "1", "2", "end",
                                          "TRASPASANDO TABLA I.R.P.F. EN EUROS 0..0", "end"}));
    EXPECT_TRUE(host.messages.isEmpty());
    // Last year's file and the table copied last stay open where the copy held them.
    ASSERT_TRUE(host.sourceFile && host.sourceTable);
    EXPECT_TRUE(host.sourceFile->Name().endsWith("NOM00A00.MDB")) << host.sourceFile->Name().toStdString();
    EXPECT_EQ(host.sourceTable->Name().toUpper(), "IRPFE");
    EXPECT_EQ(host.sourceTable->Index().toLower(), "icampo0");
    EXPECT_EQ(host.sourceTable->RecordCount(), 0);
}

TEST_F(Traspaso, WorkingYear00TakesItsSourcesFromYear99) {
    // Only the name of the source depends on the year here; the targets are handed over already
    // open from NOM00A01.MDB.
    host.year = "00";
    yearTables("nom00a99.mdb");
    const ResultadoTraspaso r = Traspasa({{TablaTraspaso::Irpf}, {}, {}}, host);
    ASSERT_FALSE(r.error);
    // Two rows come from the source, 00100 replacing the one already there, and 00900 makes the
    // third.
    EXPECT_EQ(testkit::rowsOf(*host.targets[TablaTraspaso::Irpf], 2).size(), 3u);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(Traspaso, AMissingSourceFileIsToldAndTheRunGoesOn) {
    yearTables("NOM00A00.MDB");
    host.year = "03"; // last year's file would be NOM00a02.MDB
    const ResultadoTraspaso r =
        Traspasa({{TablaTraspaso::Cotizacion, TablaTraspaso::IrpfEuros, TablaTraspaso::Irpf}, {}, {}}, host);
    ASSERT_FALSE(r.error);
    // The request names Cotizacion first and Irpf last, yet the messages come the other way round:
    // the run does not follow the order of the request.
    EXPECT_EQ(host.messages, (QStringList{"No existen datos en la tabla de I.R.P.F. del año 02",
                                          "No existen datos en la tabla de I.R.P.F. en euros del año 02",
                                          "No existen cotizaciones del año 02"}));
    // The source is looked for before the bar is shown, so a table without one leaves no progress
    // at all, unlike an empty source, which gives 0..0 and end.
    EXPECT_TRUE(host.progress.isEmpty());
}

TEST_F(Traspaso, CentresOfEachCompanyInTheRangeComeFromItsOwnPreviousFile) {
    companies({"00001", "00002", "00003", "00004"});
    centres("00001", {{"01", "ALMACEN 2000"}, {"02", "TIENDA 2000"}}, {{"01", "ALMACEN 2001"}});
    centres("00002", {}, {}); // no file of last year
    centres("00003", {{"05", "OFICINA 2000"}}, {});
    centres("00004", {{"07", "FUERA DEL RANGO"}}, {});

    // Both ends of the range count: 00003 is copied, and 00004 is not, although it has a source
    // file.
    const ResultadoTraspaso r = Traspasa({{TablaTraspaso::Centros}, "00001", "00003"}, host);

    ASSERT_FALSE(r.error);
    EXPECT_EQ(testkit::rowsOf(*host.centres["00001"], 2),
              (Filas{{"01", "ALMACEN 2001"}, {"02", "TIENDA 2000"}}));
    EXPECT_EQ(testkit::rowsOf(*host.centres["00003"], 2), (Filas{{"05", "OFICINA 2000"}}));
    EXPECT_TRUE(testkit::rowsOf(*host.centres["00004"], 2).empty());
    // The message belongs to 00002, which has no file of last year. That company is left out of
    // empresasHechas, and 00003 after it is still copied.
    EXPECT_EQ(host.messages, QStringList{"No existen centros del año 00"});
    EXPECT_EQ(r.empresasHechas, (QStringList{"00001", "00003"}));
}

TEST_F(Traspaso, RangeThatHoldsNoCompanyCopiesNothing) {
    companies({"00001", "00002"});
    centres("00001", {{"01", "ALMACEN 2000"}}, {});
    // An empty upper end selects nothing, rather than everything from 00001 on. The second range
    // begins beyond the last company.
    for (const auto& [desde, hasta] :
         std::vector<std::pair<QString, QString>>{{"00001", ""}, {"00003", "99999"}}) {
        const ResultadoTraspaso r = Traspasa({{TablaTraspaso::Centros}, desde, hasta}, host);
        EXPECT_FALSE(r.error);
        EXPECT_TRUE(r.empresasHechas.isEmpty()) << desde.toStdString() << "-" << hasta.toStdString();
    }
    EXPECT_TRUE(testkit::rowsOf(*host.centres["00001"], 2).empty());
}

TEST_F(Traspaso, AnErrorStopsTheRunAndTellsWhatWasDone) {
    companies({"00001", "00002", "00003"});
    centres("00001", {{"01", "ALMACEN 2000"}}, {});
    centres("00002", {}, {}, /*lastHasTable=*/false); // last year's file without its Centros table
    centres("00003", {{"05", "OFICINA 2000"}}, {});

    const ResultadoTraspaso r = Traspasa({{TablaTraspaso::Centros}, "00001", "00003"}, host);

    ASSERT_TRUE(r.error);
    // The file of 00002 exists, so this is not the case that is told and passed over: the absent
    // table raises 3011 and ends the run.
    EXPECT_EQ(r.error->number(), 3011);
    EXPECT_EQ(r.enCurso, TablaTraspaso::Centros);
    EXPECT_EQ(r.empresaEnCurso, "00002");
    // The open file is that of the company that failed, not that of 00001, which was copied just
    // before.
    EXPECT_TRUE(host.sourceFile->Name().endsWith("N0000200.MDB"));
    EXPECT_FALSE(host.sourceTable) << "not left over the previous company's centres";
    EXPECT_EQ(r.empresasHechas, QStringList{"00001"});
    EXPECT_EQ(testkit::rowsOf(*host.centres["00001"], 2).size(), 1u); // rows written before stay
    EXPECT_TRUE(testkit::rowsOf(*host.centres["00003"], 2).empty());  // companies after it are not processed
    // The summary names the companies finished and the one cut short. 00003, which was never
    // reached, does not appear.
    EXPECT_EQ(resumenInterrupcion(r), "Traspaso interrumpido.\n"
                                      "Centros traspasados de las empresas: 00001.\n"
                                      "Sin completar: empresa 00002.");
}

TEST_F(Traspaso, ATableSkippedForWantOfItsSourceIsNotToldAsCopiedWhenTheRunStops) {
    companies({"00001"});
    centres("00001", {}, {}, /*lastHasTable=*/false); // no year database of 00 either
    const ResultadoTraspaso r =
        Traspasa({{TablaTraspaso::Contratos, TablaTraspaso::Centros}, "00001", "00001"}, host);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(host.messages, QStringList{"No existen contratos del año 00"});
    // Contratos was passed over and Centros failed, so neither counts as done, and the summary
    // below says nothing of Contratos.
    EXPECT_TRUE(r.hechas.empty());
    // When centres were asked for and no company was finished, a sentence saying so replaces the
    // list of codes.
    EXPECT_EQ(resumenInterrupcion(r), "Traspaso interrumpido.\n"
                                      "No se ha traspasado el centro de ninguna empresa.\n"
                                      "Sin completar: empresa 00001.");
}

TEST_F(Traspaso, ACompanyWithoutADatabaseOfTheWorkingYearIsToldAndPassedOver) {
    companies({"00001", "00002"});
    // Only the source is built. Without an entry in host.centres, destino returns null for 00001.
    table("N0000100.MDB", Clase::CompanyYear, "Centros", {{"01", "ALMACEN 2000"}}); // no file of 01
    centres("00002", {{"05", "OFICINA 2000"}}, {});
    const ResultadoTraspaso r = Traspasa({{TablaTraspaso::Centros}, "00001", "00002"}, host);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(host.messages, QStringList{"No existe la base de datos del año 01 de la empresa 00001"});
    EXPECT_EQ(r.empresasHechas, QStringList{"00002"});
}

TEST_F(Traspaso, WithoutAnOpenTargetTableTheRunStopsBeforeLaterItems) {
    yearTables("NOM00A00.MDB");
    // A year table that is not open stops the run with error 91, whereas a company without its
    // target is told and passed over.
    host.targets.erase(TablaTraspaso::Contratos);
    const ResultadoTraspaso r = Traspasa({{TablaTraspaso::Contratos, TablaTraspaso::Irpf}, {}, {}}, host);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->number(), 91);
    EXPECT_EQ(r.enCurso, TablaTraspaso::Contratos);
    EXPECT_TRUE(r.hechas.empty());
    // Nothing was finished and no company was in progress, so the summary is its first line alone.
    EXPECT_EQ(resumenInterrupcion(r), "Traspaso interrumpido.");
    // IRPF still has its own two rows; a copy would have added 00200 and made three.
    EXPECT_EQ(testkit::rowsOf(*host.targets[TablaTraspaso::Irpf], 2).size(), 2u);
}

// Two blanks count as year 00 and give 99, and 10 gives 09 with its leading zero.
TEST(TraspasoAnios, PreviousYear) {
    const std::pair<const char*, const char*> cases[] = {
        {"01", "00"}, {"00", "99"}, {"  ", "99"}, {"10", "09"}};
    for (const auto& [anio, anterior] : cases) EXPECT_EQ(anioAnterior(anio), anterior) << anio;
    // This function takes the working year and steps back itself, from 02 to 01.
    // ficheroEmpresaAnio takes the very year it is to name, so 00012 with 01 gives N0001201.MDB.
    EXPECT_EQ(ficheroAnualAnterior("02"), "NOM00a01.MDB");
    EXPECT_EQ(ficheroEmpresaAnio("00012", "01"), "N0001201.MDB");
}

} // namespace
} // namespace settings
