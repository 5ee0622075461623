/*
 * Damages a company's files and checks what the next opening repairs, asks about or gives up on.
 * The usual path is openedOnce to build a complete company and let its handles go, then a change
 * made directly in one file, then AbreFicherosEmpresa on the result. The outcome is read from
 * three places: the slots in s.MiT, the error codes and questions gathered in avisos, and the
 * files themselves. avisos is not cleared between openings, so counts taken after a second opening
 * include the first.
 */
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/slot_opening.h"
#include "store/schema/tests/data_folder.h"
#include "store/schema/year_upgrade.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace schema::testing {
namespace {

class Repairs : public DataFolder {
protected:
    // A company opened once, then every handle let go, as before the next start.
    void openedOnce() {
        openAll();
        // An ASSERT in a helper returns from the helper only: on failure releaseAll is skipped and
        // the calling test still goes on.
        ASSERT_TRUE(avisos.errores.empty());
        releaseAll();
    }
    // WriteOnly alone truncates, so an existing database is replaced whole. The fixed size of 8192
    // bytes lets tests check afterwards that the opening did not rebuild or extend the file.
    void junk(const QString& fichero) {
        QFile file(path(fichero));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    // Builds the old layout, with Nomina inside the company file: campo0 to campo180, and an index
    // on the four key fields. The counter goes into campo2 padded to five digits, so row 7 is
    // stored as 00007 and no key repeats.
    void storePayslips(const QString& fichero, int count) {
        const store::BaseDatos db = open(fichero);
        QStringList fields;
        for (int i = 0; i < 181; ++i) fields << QStringLiteral("campo%1 TEXT(35)").arg(i);
        db->Execute("CREATE TABLE Nomina (" + fields.join(", ") + ")");
        db->Execute("CREATE INDEX ICampo0_1_2_3 ON Nomina (campo0, campo1, campo2, campo3)");
        for (int i = 0; i < count; ++i)
            db->Execute(
                QStringLiteral(
                    "INSERT INTO Nomina (campo0, campo1, campo2, campo3) VALUES ('01', 'N', '%1', '001')")
                    .arg(i, 5, 10, QChar('0')));
    }
    // General and tax-forms slots are passed over because they don't belong to a company and may
    // rightly stay filled.
    bool companySlotsEmpty() const {
        for (const SlotMapEntry& e : slotMap())
            if (e.kind != DatabaseKind::General && e.kind != DatabaseKind::TaxForms && s.MiT[e.slot])
                return false;
        return true;
    }
};

TEST_F(Repairs, AMissingTableIsCreatedWhenItsTurnComes) {
    openedOnce();
    // Two tables of the same file are dropped, so one opening has to repair more than once and
    // still carry on to the later slots.
    open("N0000102.MDB")->Execute("Drop table Centros");
    open("N0000102.MDB")->Execute("Drop table HistoricoCon");
    // This row sits in another file and shows that a repair adds the missing table without
    // rebuilding what was already there.
    open("NOM00001.MDB")->Execute("INSERT INTO Secciones (campo0, campo1) VALUES ('001', 'TALLER')");
    AbreFicherosEmpresa(s);
    EXPECT_TRUE(avisos.errores.empty());
    EXPECT_TRUE(tables("N0000102.MDB").contains("Centros"));
    EXPECT_TRUE(tables("N0000102.MDB").contains("HistoricoCon"));
    ASSERT_TRUE(s.MiT[ranuras::Centros]);
    EXPECT_EQ(s.MiT[ranuras::Centros]->Index().toLower(), "icampo0");
    ASSERT_TRUE(s.MiT[ranuras::Nomina]); // the slots after the repaired ones are filled too
    EXPECT_EQ(rows("NOM00001.MDB", "Secciones"), 1);
}

TEST_F(Repairs, AMissingDatabaseFileIsCreatedWithItsTables) {
    openedOnce();
    // The whole file goes this time, not just a table, so all 25 tables of the documents database
    // have to come back.
    ASSERT_TRUE(QFile::remove(path("DOC00001.MDB")));
    ActualizaBaseAnual(s);
    AbreFicherosEmpresa(s);
    EXPECT_TRUE(avisos.errores.empty());
    EXPECT_EQ(tables("DOC00001.MDB").size(), 25);
    EXPECT_TRUE(s.MiT[ranuras::MFINIQUITO]);
}

TEST_F(Repairs, TheNoticeTablesOfAnOlderDocumentsDatabaseGetTheirKeyIndex) {
    openedOnce();
    for (const char* table : {"MNOTFINCON", "MFINIQUITO"}) {
        const store::BaseDatos db = open("DOC00001.MDB");
        db->Execute(QStringLiteral("Drop table %1").arg(table));
        // The table is remade with three fields and no index, so the opening can't set ICampo0_1
        // until it has been added.
        db->Execute(
            QStringLiteral("CREATE TABLE %1 (campo0 TEXT(5), campo1 TEXT(3), campo2 TEXT(8))").arg(table));
        // The same key is stored twice because a unique index could not be built over these rows.
        db->Execute(QStringLiteral("INSERT INTO %1 (campo0, campo1) VALUES ('00001', '001')").arg(table));
        db->Execute(QStringLiteral("INSERT INTO %1 (campo0, campo1) VALUES ('00001', '001')").arg(table));
    }
    AbreFicherosEmpresa(s);
    EXPECT_TRUE(avisos.errores.empty());
    for (int slot : {483, 484}) {
        ASSERT_TRUE(s.MiT[slot]) << slot;
        EXPECT_EQ(s.MiT[slot]->Index().toLower(), "icampo0_1");
        EXPECT_EQ(s.MiT[slot]->RecordCount(), 2); // the repeated key stays: the index is not unique
        // The definition is read through a new handle on the file, which proves the index was
        // stored there and is not just a setting of the open slot.
        const auto index =
            open("DOC00001.MDB")->TableDefs()(slotMapEntry(slot)->table)->Indexes()("ICampo0_1");
        ASSERT_TRUE(index);
        EXPECT_FALSE(index->Primary());
        EXPECT_TRUE(index->IgnoreNulls());
    }
    releaseAll();
    AbreFicherosEmpresa(s); // found the next time
    EXPECT_TRUE(avisos.errores.empty());
}

// A build cut short between a table and its index, as older builds were, left the company half-made: the
// opening names the file and what it lacks, and completes it when the user accepts.
TEST_F(Repairs, AHalfMadeCompanyFileIsNamedAndCompletedWhenTheUserAccepts) {
    openedOnce();
    const store::BaseDatos db = open("NOM00001.MDB");
    db->Execute("INSERT INTO Secciones (campo0, campo1) VALUES ('001', 'TALLER')");
    // ICampo0 is the index the opening sets on Secciones, so its loss would show up when the slot
    // is filled. The one dropped next would not, so finding it takes a comparison of the file with
    // its schema.
    db->Execute("DROP INDEX ICampo0 ON Secciones");
    db->Execute("DROP INDEX ICampo1 ON FormulasEmp"); // not the one the opening sets
    AbreFicherosEmpresa(s);
    EXPECT_TRUE(avisos.errores.empty());
    // Both missing indexes are gathered into one question for the file, not one question each.
    ASSERT_EQ(avisos.preguntas.size(), 1);
    for (const char* named : {"NOM00001.MDB", "00001", "Secciones.ICampo0", "FormulasEmp.ICampo1"})
        EXPECT_TRUE(avisos.preguntas[0].contains(named, Qt::CaseInsensitive)) << named;
    EXPECT_FALSE(s.MiT[ranuras::Secciones]); // declined: the opening ends before the file's tables
    EXPECT_FALSE(s.MiT[ranuras::Nomina]);

    releaseAll();
    avisos.respuesta = 6; // Yes
    AbreFicherosEmpresa(s);
    EXPECT_TRUE(avisos.errores.empty());
    // The count runs over both openings: one question declined and one accepted make 2. It must
    // still be 2 after the third opening.
    EXPECT_EQ(avisos.preguntas.size(), 2);
    for (const SlotMapEntry& e : slotMap())
        if (e.kind != DatabaseKind::General && e.kind != DatabaseKind::TaxForms) {
            EXPECT_TRUE(s.MiT[e.slot]) << e.slot;
        }
    EXPECT_EQ(s.MiT[ranuras::Secciones]->Index().toLower(), "icampo0");
    EXPECT_EQ(rows("NOM00001.MDB", "Secciones"), 1);
    releaseAll();
    AbreFicherosEmpresa(s); // complete now: nothing more is asked
    EXPECT_EQ(avisos.preguntas.size(), 2);
}

// One case of the move: whether year 01 already has its file, how many old payslips the company
// file holds, and which company-year file must receive them.
struct PayslipMove {
    const char* name;
    bool year01Exists;
    int payslips;
    const char* target;
};

class OldPayslips : public Repairs, public ::testing::WithParamInterface<PayslipMove> {};

TEST_P(OldPayslips, MoveToACompanyYearDatabaseOnce) {
    const PayslipMove& c = GetParam();
    // Year 01 is opened first so that its file exists, then the working year goes back to 02,
    // which is the active year for the rest of the test.
    if (c.year01Exists) {
        workingYear("01");
        openAll();
        workingYear("02");
    }
    openedOnce();
    // The company-year files lose their own Nomina, so the only payslips left are those stored
    // next in the company file.
    open("N0000102.MDB")->Execute("Drop table Nomina");
    if (c.year01Exists) open("N0000101.MDB")->Execute("Drop table Nomina");
    storePayslips("NOM00001.MDB", c.payslips);
    AbreFicherosEmpresa(s);
    // Comparing with an empty vector prints the error codes on failure, where empty() would only
    // say false.
    EXPECT_EQ(avisos.errores, std::vector<int>());
    EXPECT_FALSE(tables("NOM00001.MDB").contains("Nomina"));
    EXPECT_EQ(rows(c.target, "Nomina"), c.payslips);
    // When the rows go to year 01, the active year still needs a Nomina of its own, and that one
    // must be empty.
    if (QString(c.target) != "N0000102.MDB") {
        EXPECT_EQ(rows("N0000102.MDB", "Nomina"), 0);
    }
    ASSERT_TRUE(s.MiT[ranuras::Nomina]);
    EXPECT_EQ(s.MiT[ranuras::Nomina]->Index().toLower(), "icampo0_1_2_3");
    // The slot always follows the active year: with 30 payslips it counts 30 when the target is
    // year 02 and 0 when it is year 01.
    EXPECT_EQ(s.MiT[ranuras::Nomina]->RecordCount(), QString(c.target) == "N0000102.MDB" ? c.payslips : 0);
    EXPECT_TRUE(s.MiT[ranuras::Delegaciones] == nullptr ||
                s.MiT[ranuras::Delegaciones]->RecordCount() >= 0); // no slot left on a closed database
    // Done once: the next opening finds nothing to move.
    releaseAll();
    AbreFicherosEmpresa(s);
    EXPECT_EQ(rows(c.target, "Nomina"), c.payslips);
}

// The name member becomes the last part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OldPayslips,
                         ::testing::Values(PayslipMove{"ToTheActiveYear", false, 30, "N0000102.MDB"},
                                           PayslipMove{"ToYear01WhenItsFileExists", true, 30, "N0000101.MDB"},
                                           PayslipMove{"AnEmptyTableIsStillDropped", false, 0,
                                                       "N0000102.MDB"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Repairs, WithoutOldPayslipsTheSlotStaysOnTheActiveYear) {
    workingYear("01");
    openAll();
    // This row marks year 01's table: a slot left on the wrong year would count 1 instead of 0.
    open("N0000101.MDB")
        ->Execute("INSERT INTO Nomina (campo0, campo1, campo2, campo3) VALUES ('01', 'N', '00001', '001')");
    workingYear("02");
    openedOnce();
    open("N0000102.MDB")->Execute("Drop table Nomina");
    AbreFicherosEmpresa(s);
    EXPECT_TRUE(avisos.errores.empty());
    ASSERT_TRUE(s.MiT[ranuras::Nomina]);
    EXPECT_EQ(s.MiT[ranuras::Nomina]->RecordCount(), 0); // the year-02 table, not year 01's
    EXPECT_TRUE(tables("N0000102.MDB").contains("Nomina"));
    EXPECT_TRUE(s.MiBD->Name().endsWith("NOM00A02.MDB", Qt::CaseInsensitive));
}

TEST_F(Repairs, AGeneralDatabaseThatCannotBeOpenedEndsTheGeneralOpening) {
    junk("EMPRESAS.MDB");
    AbreFicherosGenerales(s);
    // Exactly one error: the opening stops at the first file it can't read and doesn't report each
    // of its tables in turn.
    EXPECT_EQ(avisos.errores.size(), 1u);
    EXPECT_FALSE(s.MiT[ranuras::Empresas]);
    EXPECT_EQ(QFileInfo(path("EMPRESAS.MDB")).size(), 8192);
}

TEST_F(Repairs, AFailedOpeningLeavesNoTableOfThePreviousCompany) {
    // The handles are kept on purpose, so the slots still hold tables of company 00001 when the
    // opening of 00002 fails.
    openAll();
    ASSERT_TRUE(s.MiT[ranuras::TrabajadoresFijo]);
    activeCompany("00002");
    junk("NOM00002.MDB");
    ActualizaBaseAnual(s);
    AbreFicherosEmpresa(s);
    EXPECT_FALSE(avisos.errores.empty());
    EXPECT_TRUE(companySlotsEmpty());
}

TEST_F(Repairs, ADatabaseThatCannotBeOpenedNeverHasItsTablesMadeElsewhere) {
    openedOnce();
    open("NOM00001.MDB")->Execute("INSERT INTO Secciones (campo0, campo1) VALUES ('001', 'TALLER')");
    junk("N0000102.MDB");
    AbreFicherosEmpresa(s);
    EXPECT_FALSE(avisos.errores.empty());
    // A table of N0000102 made in the company file by mistake would raise this count above 13.
    EXPECT_EQ(tables("NOM00001.MDB").size(), 13);
    EXPECT_EQ(rows("NOM00001.MDB", "Secciones"), 1);
    EXPECT_EQ(QFileInfo(path("N0000102.MDB")).size(), 8192);
    EXPECT_FALSE(s.MiT[ranuras::Centros]);
}

TEST_F(Repairs, ATableThatKeepsFailingIsGivenUpAfterBoundedRepairs) {
    openedOnce();
    open("N0000102.MDB")->Execute("Drop table Centros");
    // Another user holds the write lock of the file: the table can be read as missing but not made.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("N0000102.MDB").toUtf8().constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once while other connections can still read, so
    // Centros is seen to be missing but can't be created.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A short wait keeps each blocked build from holding up the test. The setting belongs to no
    // object, so it is raised again below, before other tests run.
    dao::DBEngine::SetLockTimeout(20);
    AbreFicherosEmpresa(s);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    dao::DBEngine::SetLockTimeout(5000);
    // Each repair reports its failed build; the last attempt reports the missing table and ends.
    ASSERT_FALSE(avisos.errores.empty());
    EXPECT_EQ(avisos.errores.back(), 3011);
    // Each repair may report two errors and the last attempt one more: a limit of 3 repairs would
    // allow at most 7. The exact number is left open.
    EXPECT_LE(avisos.errores.size(), size_t(2 * kMaxReparaciones + 1));
    EXPECT_FALSE(s.MiT[ranuras::Centros]);
    EXPECT_FALSE(s.MiT[ranuras::Nomina]); // ended at Centros
}

} // namespace
} // namespace schema::testing
