#include "platform/dao/transaction.h"
#include "store/schema/campos.h"
#include "store/schema/database_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/missing_parts.h"
#include "store/schema/table_builder.h"
#include "store/schema/tests/data_folder.h"
#include "store/templates/template_sources.h"
#include "testkit/failing_disk.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <sqlite3.h>

namespace schema::testing {
namespace {

// The tables of the further tax models, which later builds added to the tax-forms database.
const char* const kTablasPosteriores[] = {"C347",   "Man347Rel", "Man347Inm", "C180",   "Man180",  "C415",
                                          "Man415", "Man349",    "Man193",    "Man194", "E347Rel", "E347Inm"};

// Man190 as older builds made it, without its last five fields and empty, in place of the current one.
void olderMan190(dao::Database& db) {
    db.Execute("Drop table Man190");
    QStringList fields;
    for (int i = 0; i < 96; ++i) fields << QStringLiteral("campo%1 TEXT(%2)").arg(i).arg(i == 6 ? 42 : 12);
    db.Execute("CREATE TABLE Man190 (" + fields.join(", ") + ")");
    db.Execute("CREATE INDEX Icampo0_1_2_3_4_5 ON Man190 (campo0, campo1, campo2, campo3, campo4, campo5)");
}

class GeneralUpgrade : public DataFolder {
protected:
    // The rows of a table in the template sources of 2002.
    std::vector<QStringList> sourceRows(const QString& table) {
        const QString sources = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
        for (const auto& t : templates::readTemplateSources({sources + "/common", sources + "/2002"}))
            if (t.name.compare(table, Qt::CaseInsensitive) == 0) return t.rows;
        return {};
    }

    // A tax-forms file of the older layout: no N110 and N111 nor the later tables, and Man190 without its
    // last five fields.
    void olderTaxForms(int payees) {
        ActualizaFicherosGenerales(s);
        releaseAll();
        const store::BaseDatos db = open("TRIBEL02.MDB");
        db->Execute("Drop table N110");
        db->Execute("Drop table N111");
        for (const char* table : kTablasPosteriores) db->Execute(QStringLiteral("Drop table ") + table);
        olderMan190(*db);
        for (int i = 0; i < payees; ++i)
            db->Execute(QStringLiteral("INSERT INTO Man190 (campo0, campo1) VALUES ('00001', '%1')")
                            .arg(i, 5, 10, QChar('0')));
    }
};

TEST_F(GeneralUpgrade, AnEmptyFolderGetsBothGeneralDatabasesAndTheTemplateRows) {
    installTemplate("2002");
    ActualizaFicherosGenerales(s);
    EXPECT_TRUE(avisos.errores.empty());
    EXPECT_EQ(tables("EMPRESAS.MDB").size(), 13);
    EXPECT_EQ(tables("TRIBEL02.MDB").size(), 20);
    for (const SlotOpening& t : generalReferenceTables()) {
        const auto expected = sourceRows(t.table);
        EXPECT_EQ(rows("EMPRESAS.MDB", t.table), long(expected.size())) << t.table.toStdString();
    }
    EXPECT_EQ(rows("EMPRESAS.MDB", "Empresas"), 0);
    EXPECT_EQ(open("TRIBEL02.MDB")->TableDefs()("Man190")->Fields().Count(), 101);
    EXPECT_FALSE(s.MiT[ranuras::N110]);
    EXPECT_FALSE(s.MiT[ranuras::N111]);
    EXPECT_FALSE(s.MiT[ranuras::E110]);
}

TEST_F(GeneralUpgrade, TemplateRowsArriveAsTextWithMissingValuesEmpty) {
    installTemplate("2002");
    ActualizaFicherosGenerales(s);
    const auto epigrafes = open("EMPRESAS.MDB")->OpenRecordset("Epigrafes", dao::dbOpenTable);
    epigrafes->setIndex("Icampo0");
    epigrafes->Seek("=", "126");
    ASSERT_FALSE(epigrafes->NoMatch());
    for (const QStringList& row : sourceRows("Epigrafes"))
        if (row.at(campos::Epigrafes::campo0) == "126") {
            EXPECT_EQ(epigrafes->value(campos::Epigrafes::campo2).toString(),
                      row.at(campos::Epigrafes::campo2));
        }
    const auto pagas = open("EMPRESAS.MDB")->OpenRecordset("ConGeneralPagas", dao::dbOpenTable);
    pagas->MoveFirst();
    EXPECT_EQ(pagas->value(campos::ConGeneralPagas::campo2).toString(), "PAGA DE VERANO");
    EXPECT_FALSE(
        pagas->value(campos::ConGeneralPagas::campo108).isNull()); // not in the source: the empty text
    EXPECT_EQ(pagas->value(campos::ConGeneralPagas::campo108).toString(), "");
}

TEST_F(GeneralUpgrade, OnlyEmptyReferenceTablesAreFilled) {
    installTemplate("2002");
    CreaBaseGeneral(s, "EMPRESAS.MDB");
    open("EMPRESAS.MDB")->Execute("INSERT INTO Delegaciones (campo0, campo1) VALUES ('99999', 'PROPIA')");
    ActualizaFicherosGenerales(s);
    EXPECT_EQ(rows("EMPRESAS.MDB", "Delegaciones"), 1);
    EXPECT_EQ(rows("EMPRESAS.MDB", "Calles"), long(sourceRows("Calles").size()));
}

TEST_F(GeneralUpgrade, WithoutATemplateTheReferenceTablesStayEmptySilently) {
    ActualizaFicherosGenerales(s);
    EXPECT_TRUE(avisos.errores.empty());
    for (const SlotOpening& t : generalReferenceTables()) EXPECT_EQ(rows("EMPRESAS.MDB", t.table), 0);
}

TEST_F(GeneralUpgrade, AnOlderTaxFormsDatabaseGetsTheLaterTablesAndFields) {
    olderTaxForms(250);
    ActualizaFicherosGenerales(s);
    EXPECT_TRUE(avisos.errores.empty());
    EXPECT_TRUE(tables("TRIBEL02.MDB").contains("N110"));
    EXPECT_TRUE(tables("TRIBEL02.MDB").contains("N111"));
    for (const char* table : kTablasPosteriores) EXPECT_TRUE(tables("TRIBEL02.MDB").contains(table)) << table;
    const auto man190 = open("TRIBEL02.MDB")->TableDefs()("Man190");
    ASSERT_EQ(man190->Fields().Count(), 101);
    EXPECT_EQ(man190->Fields()(campos::Man190::campo96).Size(), 2);
    EXPECT_EQ(man190->Fields()(campos::Man190::campo100).Size(), 1);
    const auto payees = open("TRIBEL02.MDB")->OpenRecordset("Man190", dao::dbOpenTable);
    EXPECT_EQ(payees->RecordCount(), 250);
    for (payees->MoveFirst(); !payees->Eof(); payees->MoveNext())
        for (const Campo& added : {campos::Man190::campo96, campos::Man190::campo97, campos::Man190::campo98,
                                   campos::Man190::campo99, campos::Man190::campo100})
            ASSERT_EQ(payees->value(added).toString(), "") << added.nombre;
    ASSERT_TRUE(s.MiT[ranuras::Man190]);
    EXPECT_EQ(s.MiT[ranuras::Man190]->Index().toLower(), "icampo0_1_2_3_4_5");
}

// An older build stopped the upgrade after some fields and N110: the next start adds the rest, and what the
// rows hold stays.
TEST_F(GeneralUpgrade, AMan190UpgradeCutShortIsCompletedKeepingItsValues) {
    olderTaxForms(0);
    const auto man190 = open("TRIBEL02.MDB")->TableDefs()("Man190");
    for (const Campo& added : {campos::Man190::campo96, campos::Man190::campo97}) {
        dao::Field field = man190->CreateField(added.nombre, dao::dbText, added.ancho);
        field.setAllowZeroLength(true);
        man190->Fields().Append(field);
    }
    CreaTablaGeneral(s, ranuras::N110);
    open("TRIBEL02.MDB")->Execute("INSERT INTO Man190 (campo0, campo1, campo96) VALUES ('00001', 'A', 'XX')");
    ActualizaFicherosGenerales(s);
    EXPECT_TRUE(avisos.errores.empty());
    ASSERT_EQ(open("TRIBEL02.MDB")->TableDefs()("Man190")->Fields().Count(), 101);
    const auto payee = open("TRIBEL02.MDB")->OpenRecordset("Man190", dao::dbOpenTable);
    payee->MoveFirst();
    EXPECT_EQ(payee->value(campos::Man190::campo96).toString(), "XX");
    for (const Campo& added : {campos::Man190::campo97, campos::Man190::campo98, campos::Man190::campo100}) {
        EXPECT_FALSE(payee->value(added).isNull()) << added.nombre;
        EXPECT_EQ(payee->value(added).toString(), "") << added.nombre;
    }
}

TEST_F(GeneralUpgrade, ADatabaseWithN110ButNotN111OnlyGetsN111) {
    ActualizaFicherosGenerales(s);
    open("TRIBEL02.MDB")->Execute("Drop table N111");
    open("TRIBEL02.MDB")
        ->Execute("INSERT INTO Man190 (campo0, campo1, campo2, campo3, campo4, campo5) "
                  "VALUES ('00001', 'A', '2002', '1', '01', '1')");
    ActualizaFicherosGenerales(s);
    EXPECT_TRUE(tables("TRIBEL02.MDB").contains("N111"));
    EXPECT_EQ(rows("TRIBEL02.MDB", "Man190"), 1);
    EXPECT_TRUE(avisos.errores.empty());
}

// The disk under the data folder's files, there before they are opened.
struct ConDisco {
    testkit::FailingDisk disco;
};

class InterruptedUpgrade : public ConDisco, public GeneralUpgrade {
protected:
    // The tax-forms database of a build before the later tables; the rest as the upgrade leaves it.
    void withoutTheLaterTables() {
        disco.failWrite(0, SQLITE_OK);
        const QStringList present = tables("TRIBEL02.MDB");
        const store::BaseDatos db = open("TRIBEL02.MDB");
        dao::inTransaction([&] {
            for (const char* table : kTablasPosteriores)
                if (present.contains(table)) db->Execute(QStringLiteral("Drop table ") + table);
        });
        disco.failWrite(0, SQLITE_OK);
    }

    // Whether the table is there with every field and index of its schema; it must be, or be absent.
    bool whole(dao::Database& db, const char* name) {
        const TableSchema& schema = *tableNamed(DatabaseKind::TaxForms, name);
        const auto table = db.TableDefs()(name);
        bool indexes = true;
        for (const IndexDef& index : schema.indexes)
            if (index.present())
                indexes = indexes && siExiste([&] { return std::optional(table->Indexes()(index.name)); }) &&
                          table->Indexes()(index.name)->Primary() == index.primary;
        return table->Fields().Count() == schema.fieldCount() && indexes;
    }
};

// The upgrade that adds the later tables, stopped by a failing write at any point: the tax-forms database
// keeps its rows, each of those tables is absent or whole with its keys, the stop is told, the program opens
// it, and the next start adds what is missing.
TEST_F(InterruptedUpgrade, AddsEachLaterTableWholeOrNotAtAll) {
    ActualizaFicherosGenerales(s);
    open("TRIBEL02.MDB")->Execute("INSERT INTO N110 (campo1, campo2, campo3) VALUES ('00001', '2002', '1T')");
    withoutTheLaterTables();
    ActualizaFicherosGenerales(s);
    const int escrituras = disco.writes();
    ASSERT_GT(escrituras, 0);
    int cortados = 0;
    for (int n = 1; n <= escrituras; ++n) {
        SCOPED_TRACE(::testing::Message() << "write " << n << " of " << escrituras);
        withoutTheLaterTables();
        avisos.errores.clear();
        disco.failWrite(n, SQLITE_IOERR_WRITE);
        ActualizaFicherosGenerales(s);
        const bool fallo = disco.failed();
        disco.failWrite(0, SQLITE_OK);
        releaseAll();
        EXPECT_EQ(rows("TRIBEL02.MDB", "N110"), 1);
        const QStringList present = tables("TRIBEL02.MDB");
        int absent = 0;
        {
            const store::BaseDatos db = open("TRIBEL02.MDB");
            for (const char* table : kTablasPosteriores) {
                if (present.contains(table))
                    EXPECT_TRUE(whole(*db, table)) << table;
                else
                    ++absent;
            }
        }
        if (absent > 0) {
            EXPECT_TRUE(fallo);
            EXPECT_FALSE(avisos.errores.empty()) << "the stop is told";
            if (++cortados == 1) {
                // The program opens such a database, every slot of it filled.
                AbreFicherosGenerales(s);
                for (const SlotOpening& t : generalOpeningOrder(DatabaseKind::TaxForms))
                    EXPECT_TRUE(s.MiT[t.slot]) << t.table.toStdString();
                releaseAll();
            }
        }
        ActualizaFicherosGenerales(s);
        releaseAll();
        const QStringList completed = tables("TRIBEL02.MDB");
        for (const char* table : kTablasPosteriores) EXPECT_TRUE(completed.contains(table)) << table;
    }
    EXPECT_GT(cortados, 0);
}

// Another year's tax-forms database, of each older layout a build may have left (each combination of what
// later builds added: Man190's last fields, N110 and N111, E110 and the further forms' tables, an index),
// opened while the working year is 02: it is brought to the current layout, its payees keep their values,
// the working year's database is not touched, and opened again it is left as it is.
class OtroEjercicio : public ConDisco, public GeneralUpgrade {
protected:
    static constexpr int kPartes = 4;

    // TRIBEL00.MDB of the older layout `faltas` (a bit for each part of the current layout it lacks), with
    // three payees, kept aside as TRIBEL00.antigua; the working year 02 with its database.
    void antigua(int faltas) {
        dao::DBEngine::Workspaces(0).CloseFile(path("TRIBEL00.MDB"));
        QFile::remove(path("TRIBEL00.MDB"));
        workingYear("00");
        ActualizaFicherosGenerales(s);
        releaseAll();
        {
            const store::BaseDatos db = open("TRIBEL00.MDB");
            if (faltas & 1) olderMan190(*db);
            if (faltas & 2)
                for (const char* table : {"N110", "N111"}) db->Execute(QStringLiteral("Drop table ") + table);
            if (faltas & 4) {
                db->Execute("Drop table E110");
                for (const char* table : kTablasPosteriores)
                    db->Execute(QStringLiteral("Drop table ") + table);
            }
            if (faltas & 8) db->TableDefs()("C190")->Indexes().Delete("Icampo1");
            for (int i = 0; i < 3; ++i)
                db->Execute(QStringLiteral(
                                "INSERT INTO Man190 (campo0, campo1, campo2, campo3, campo4, campo5, campo7) "
                                "VALUES ('00001', '%1', '2000', 'A', '01', '1', '%2')")
                                .arg(i, 9, 10, QChar('0'))
                                .arg(100 * (i + 1)));
        }
        dao::DBEngine::Workspaces(0).CloseFile(path("TRIBEL00.MDB"));
        QFile::remove(path("TRIBEL00.antigua"));
        ASSERT_TRUE(QFile::copy(path("TRIBEL00.MDB"), path("TRIBEL00.antigua")));
        workingYear("02");
        ActualizaFicherosGenerales(s);
        releaseAll();
    }
    // TRIBEL00.MDB as antigua() left it.
    void deNuevoAntigua() {
        dao::DBEngine::Workspaces(0).CloseFile(path("TRIBEL00.MDB"));
        QFile::remove(path("TRIBEL00.MDB"));
        ASSERT_TRUE(QFile::copy(path("TRIBEL00.antigua"), path("TRIBEL00.MDB")));
    }
    QByteArray bytes(const QString& fichero) const {
        QFile f(path(fichero));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The payees' perceptions of January, in key order.
    QStringList percepciones() const {
        const auto payees = open("TRIBEL00.MDB")->OpenRecordset("SELECT campo7 FROM Man190 ORDER BY campo1");
        QStringList values;
        for (; !payees->Eof(); payees->MoveNext()) values << payees->value(0).toString();
        return values;
    }
};

TEST_F(OtroEjercicio, ADatabaseOfAnyOlderLayoutIsBroughtUpToDateWhenItOpens) {
    for (int faltas = 1; faltas < (1 << kPartes); ++faltas) {
        SCOPED_TRACE(faltas);
        antigua(faltas);
        const QByteArray enUso = bytes("TRIBEL02.MDB");
        {
            const store::BaseDatos base = AbreTributosDelAnio(s.RutaDatos, "00");
            EXPECT_TRUE(faltasDe(*base, DatabaseKind::TaxForms).ninguna());
            EXPECT_EQ(base->TableDefs()("Man190")->Fields().Count(), 101);
        }
        EXPECT_EQ(percepciones(), (QStringList{"100", "200", "300"}));
        EXPECT_EQ(bytes("TRIBEL02.MDB"), enUso);
        dao::DBEngine::Workspaces(0).CloseFile(path("TRIBEL00.MDB"));
        const QByteArray alDia = bytes("TRIBEL00.MDB");
        AbreTributosDelAnio(s.RutaDatos, "00");
        dao::DBEngine::Workspaces(0).CloseFile(path("TRIBEL00.MDB"));
        EXPECT_EQ(bytes("TRIBEL00.MDB"), alDia) << "left as it is";
        EXPECT_TRUE(avisos.errores.empty());
    }
}

// The upgrade of the oldest layout stopped by a failing write at any of its steps: the stop raises naming the
// file and saying it could not be brought up to date, the file keeps its payees and each table is absent or
// whole, and the next opening brings it up to date.
TEST_F(OtroEjercicio, AnUpgradeStoppedAtAnyWriteIsToldAndCompletedAtTheNextOpening) {
    antigua((1 << kPartes) - 1);
    disco.failWrite(0, SQLITE_OK);
    AbreTributosDelAnio(s.RutaDatos, "00");
    const int escrituras = disco.writes();
    ASSERT_GT(escrituras, 0);
    const QString aviso = "La base de datos de Hacienda " + QDir::toNativeSeparators(path("TRIBEL00.MDB")) +
                          " es de una versión anterior del programa y no se ha podido poner al día: ";
    // The first writes, where the upgrade begins, then writes spread over the rest (it makes some fifteen
    // tables): a bounded run.
    int cortados = 0;
    const int paso = std::max(1, escrituras / 24);
    for (int n = 1; n <= escrituras; n += n < 4 ? 1 : paso) {
        SCOPED_TRACE(::testing::Message() << "write " << n << " of " << escrituras);
        deNuevoAntigua();
        disco.failWrite(n, SQLITE_IOERR_WRITE);
        try {
            AbreTributosDelAnio(s.RutaDatos, "00");
        } catch (const rt::Error& e) {
            ++cortados;
            EXPECT_TRUE(e.description().startsWith(aviso)) << e.description().toStdString();
        }
        disco.failWrite(0, SQLITE_OK);
        dao::DBEngine::Workspaces(0).CloseFile(path("TRIBEL00.MDB"));
        EXPECT_EQ(percepciones(), (QStringList{"100", "200", "300"}));
        {
            const store::BaseDatos base = open("TRIBEL00.MDB");
            const int campos = base->TableDefs()("Man190")->Fields().Count();
            EXPECT_TRUE(campos == 96 || campos == 101) << campos;
            const Faltas faltas = faltasDe(*base, DatabaseKind::TaxForms);
            for (const TableSchema& tabla : tablesOf(DatabaseKind::TaxForms)) {
                const bool hecha =
                    std::find(faltas.tablas.begin(), faltas.tablas.end(), &tabla) == faltas.tablas.end();
                if (hecha && tabla.name != u"Man190") {
                    EXPECT_EQ(base->TableDefs()(tabla.name)->Fields().Count(), tabla.fieldCount())
                        << tabla.name.toStdString();
                }
            }
            // Only the indexes of the older layout may still be missing: no table the upgrade made lacks one.
            for (const IndiceQueFalta& indice : faltas.indices)
                EXPECT_TRUE(indice.indice->name == u"Icampo1" || indice.indice->name == u"Icampo0_2_1_3")
                    << indice.tabla->name.toStdString() << " cut short";
        }
        const store::BaseDatos base = AbreTributosDelAnio(s.RutaDatos, "00");
        EXPECT_TRUE(faltasDe(*base, DatabaseKind::TaxForms).ninguna());
    }
    EXPECT_GT(cortados, 0);
}

TEST_F(GeneralUpgrade, AMan190AlreadyUpgradedIsNotUpgradedTwice) {
    ActualizaFicherosGenerales(s);
    open("TRIBEL02.MDB")->Execute("Drop table N110");
    EXPECT_NO_THROW(ActualizaFicherosGenerales(s));
    EXPECT_EQ(open("TRIBEL02.MDB")->TableDefs()("Man190")->Fields().Count(), 101);
    EXPECT_TRUE(avisos.errores.empty());
}

TEST_F(GeneralUpgrade, TheGeneralOpeningFillsTwentyEightSlotsWithTheirIndexes) {
    ActualizaFicherosGenerales(s);
    AbreFicherosGenerales(s);
    for (DatabaseKind kind : {DatabaseKind::General, DatabaseKind::TaxForms})
        for (const SlotOpening& t : generalOpeningOrder(kind)) {
            ASSERT_TRUE(s.MiT[t.slot]) << t.slot;
            EXPECT_EQ(s.MiT[t.slot]->Index().compare(t.index, Qt::CaseInsensitive), 0) << t.slot;
        }
    EXPECT_TRUE(s.MiBE->Name().endsWith("TRIBEL02.MDB", Qt::CaseInsensitive));
    EXPECT_TRUE(avisos.errores.empty());
}

// What an older fill stopped part-way left, or what users did to a filled table, on the next start.
struct CutFill {
    const char* name;
    int kept;           // template rows kept, in the order the fill stored them
    const char* change; // then this statement
    bool completed;     // whether the next start fills the rest
};

class CutFills : public GeneralUpgrade, public ::testing::WithParamInterface<CutFill> {
protected:
    // Keeps the first rows of a filled table, walked in the order they were stored.
    void keepFirst(const QString& fichero, const QString& table, int kept) {
        const auto rs = open(fichero)->OpenRecordset(table, dao::dbOpenTable);
        rs->MoveFirst();
        rs->Move(kept);
        while (!rs->Eof()) {
            rs->Delete();
            rs->MoveNext();
        }
    }
};

TEST_P(CutFills, AreCompletedFromTheTemplateOnlyWhenTheyHoldItsBeginning) {
    const CutFill& c = GetParam();
    installTemplate("2002");
    openAll();
    releaseAll();
    const std::pair<QString, QString> tables[] = {{"EMPRESAS.MDB", "Delegaciones"},
                                                  {"NOM00A02.MDB", "Contratos"}};
    std::vector<long> filled, before;
    for (const auto& [fichero, table] : tables) {
        filled.push_back(rows(fichero, table));
        ASSERT_GT(filled.back(), c.kept);
        keepFirst(fichero, table, c.kept);
        if (*c.change) open(fichero)->Execute(QString(c.change).arg(table));
        before.push_back(rows(fichero, table));
    }
    // The fill was stopped between a table and its index too.
    open("EMPRESAS.MDB")->Execute("DROP INDEX Icampo0 ON Calles");
    open("NOM00A02.MDB")->Execute("DROP INDEX ICampo0 ON IRPF");
    openAll();
    EXPECT_TRUE(avisos.errores.empty());
    EXPECT_TRUE(avisos.preguntas.isEmpty()); // reference databases are completed without asking
    for (size_t i = 0; i < std::size(tables); ++i)
        EXPECT_EQ(rows(tables[i].first, tables[i].second), c.completed ? filled[i] : before[i])
            << tables[i].second.toStdString();
    EXPECT_EQ(s.MiT[ranuras::Calles]->Index().toLower(), "icampo0");
    EXPECT_EQ(s.MiT[ranuras::IRPF]->Index().toLower(), "icampo0");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutFills,
    ::testing::Values(
        CutFill{"CutShort", 12, "", true}, CutFill{"Emptied", 0, "", true},
        CutFill{"FirstRowDeleted", 12, "DELETE * FROM %1 WHERE campo0 = (SELECT Min(campo0) FROM %1)", false},
        CutFill{"UserRowAdded", 12, "INSERT INTO %1 (campo0, campo1) VALUES ('ZZ', 'ZZ')", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace schema::testing
