/*
 * Checks how tables are opened into session slots, how rows are copied between databases and how
 * shipped templates reach the data folder. Each test starts from two company-side files and a
 * separate OTRO.MDB, whose Contratos table serves as the source of the copies. Results are read
 * through newly opened handles, because CopiaTabla closes the two it is given. Where an error is
 * expected, the tests tell apart one collected in avisos from one thrown to the caller.
 */
#include "store/schema/campos.h"
#include "store/schema/database_opening.h"
#include "store/schema/table_builder.h"
#include "store/schema/table_copy.h"
#include "store/schema/template_files.h"
#include "store/schema/tests/data_folder.h"

#include <QDir>
#include <QFile>

namespace schema::testing {
namespace {

class TableCopy : public DataFolder {
protected:
    void SetUp() override {
        CreaBaseDatos(s, "NOM00A02.MDB");
        CreaBaseDatos(s, "NOM00001.MDB");
        dao::DBEngine::CreateDatabase(path("OTRO.MDB"))->Close();
        ConstruyeTabla(s, "OTRO.MDB",
                       *tableForSlot(ranuras::Contratos)); // a second file with a Contratos of its own
    }
};

TEST_F(TableCopy, AMissingTableIsCreatedOnTheFirstCallAndOpenedOnTheSecond) {
    open("NOM00A02.MDB")->Execute("Drop table Contratos");
    // The slot is given a different table beforehand, so the test can see that a call which only
    // creates the table leaves the slot as it was.
    s.MiT[ranuras::Contratos] = open("NOM00001.MDB")->OpenRecordset("Secciones", dao::dbOpenTable);
    const store::Tabla before = s.MiT[ranuras::Contratos];
    EXPECT_FALSE(AbreTabla(s, ranuras::Contratos, "NOM00A02.MDB", s.MiBD, "Contratos", "Icampo0_1"));
    EXPECT_EQ(s.MiT[ranuras::Contratos], before);
    EXPECT_TRUE(AbreTabla(s, ranuras::Contratos, "NOM00A02.MDB", s.MiBD, "Contratos", "Icampo0_1"));
    EXPECT_EQ(s.MiT[ranuras::Contratos]->Name(), "Contratos");
    // Slot 501 lies just past the last one, 500; the error is collected and the call returns false
    // instead of throwing.
    EXPECT_FALSE(AbreTabla(s, 501, "NOM00A02.MDB", s.MiBD, "Contratos", "Icampo0_1"));
    EXPECT_EQ(avisos.errores, std::vector<int>({9})); // subscript out of range
}

TEST_F(TableCopy, ATableMissingFromAnotherYearsFileNeverEmptiesTheActiveYearsTable) {
    open("NOM00A02.MDB")->Execute("INSERT INTO IRPF (campo0) VALUES ('1')");
    CreaBaseDatos(s, "NOM00A03.MDB"); // not the record's year: made without tables
    EXPECT_FALSE(AbreTabla(s, ranuras::IRPF, "NOM00A03.MDB", s.MiBD, "IRPF", "Icampo0"));
    // Repeated because a missing table is normally created by the first call and opened by the
    // second; here the second has to fail too.
    EXPECT_FALSE(AbreTabla(s, ranuras::IRPF, "NOM00A03.MDB", s.MiBD, "IRPF", "Icampo0"));
    EXPECT_EQ(rows("NOM00A02.MDB", "IRPF"), 1);
    EXPECT_TRUE(tables("NOM00A03.MDB").isEmpty());
    EXPECT_TRUE(avisos.errores.empty());
}

TEST_F(TableCopy, RowsAreCopiedByPositionKeepingNullsAndBothDatabasesEndClosed) {
    const store::BaseDatos source = open("OTRO.MDB");
    source->Execute("INSERT INTO Contratos (campo0, campo1, campo2) VALUES ('100', '00', 'INDEFINIDO')");
    // Leaving campo2 out stores a null, which has to arrive as a null and not as empty text.
    source->Execute("INSERT INTO Contratos (campo0, campo1) VALUES ('401', '00')");
    store::BaseDatos origen, destino;
    CopiaTabla(s, origen, "OTRO.MDB", destino, "NOM00A02.MDB", "Contratos", "Icampo0_1");
    // Both handles were set by the copy and then closed, so opening a table through either raises
    // an error.
    EXPECT_THROW(origen->OpenRecordset("Contratos"), rt::Error);
    EXPECT_THROW(destino->OpenRecordset("Contratos"), rt::Error);
    const auto copied = open("NOM00A02.MDB")->OpenRecordset("Contratos", dao::dbOpenTable);
    // The index puts code 100 before 401, which is what lets MoveFirst and MoveNext find the rows
    // in a known order. Setting an index needs the table-type recordset opened above.
    copied->setIndex("Icampo0_1");
    ASSERT_EQ(copied->RecordCount(), 2);
    copied->MoveFirst();
    EXPECT_EQ(copied->value(campos::Contratos::campo2).toString(), "INDEFINIDO");
    copied->MoveNext();
    EXPECT_TRUE(copied->value(campos::Contratos::campo2).isNull());
    // An empty source stores nothing and still closes both.
    open("OTRO.MDB")->Execute("DELETE * FROM Contratos");
    CopiaTabla(s, origen, "OTRO.MDB", destino, "NOM00A02.MDB", "Contratos", "Icampo0_1");
    // Still the two rows of the first copy: copying from an empty source does not clear the
    // destination.
    EXPECT_EQ(rows("NOM00A02.MDB", "Contratos"), 2);
    EXPECT_THROW(destino->OpenRecordset("Contratos"), rt::Error);
}

TEST_F(TableCopy, ARepeatedKeyEndsTheCopyAndStoresNoneOfItsRows) {
    // Takes the key that the second source row repeats: Icampo0_1 covers campo0 and campo1, so 100
    // with 00 collides while 050 and 200 would not.
    open("NOM00A02.MDB")->Execute("INSERT INTO Contratos (campo0, campo1) VALUES ('100', '00')");
    const store::BaseDatos other = open("OTRO.MDB");
    for (const char* code : {"050", "100", "200"})
        other->Execute(
            QStringLiteral("INSERT INTO Contratos (campo0, campo1) VALUES ('%1', '00')").arg(code));
    store::BaseDatos origen, destino;
    // The error is caught by hand because its number matters too: 3022 is the engine's duplicate
    // key error.
    try {
        CopiaTabla(s, origen, "OTRO.MDB", destino, "NOM00A02.MDB", "Contratos", "Icampo0_1");
        FAIL() << "the repeated key should end the copy";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 3022);
    }
    EXPECT_EQ(rows("NOM00A02.MDB", "Contratos"), 1); // 050 taken back with the copy, 200 never reached
}

TEST_F(TableCopy, TemplatesAreInstalledOnlyWhereTheDataFolderHasNone) {
    QTemporaryDir shipped;
    for (const char* name : {"TNOMINA01.MDB", "TNOMINA02.MDB", "Parametrizacion.DAT"}) {
        // The file closes when it goes out of scope at the end of each turn, so its contents are
        // written before the installation reads the folder.
        QFile file(shipped.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    // The name differs from the shipped TNOMINA02.MDB only in case, and has to count as already
    // present even where the file system tells the two apart.
    QFile own(path("tnomina02.mdb"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("user data");
    own.close();
    // The result names just the files installed, in an order other than the one they were written
    // in above.
    EXPECT_EQ(InstalaPlantillas(shipped.path(), s.RutaDatos),
              QStringList({"Parametrizacion.DAT", "TNOMINA01.MDB"}));
    EXPECT_TRUE(exists("TNOMINA01.MDB"));
    EXPECT_TRUE(exists("Parametrizacion.DAT")) << "the default payslip layouts are shipped files too";
    QFile kept(path("tnomina02.mdb"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "user data");
    // By now all three names are present, so a second run installs nothing.
    EXPECT_TRUE(InstalaPlantillas(shipped.path(), s.RutaDatos).isEmpty());
}

} // namespace
} // namespace schema::testing
