/*
 * Builds database files in a data folder with the schema's builders and reads them back through
 * DAO to check what was made. The first test takes the wanted layout from tablesOf, while the
 * others spell out what they expect. General and company-side builders and creators are both
 * exercised, with checks on where they leave the session's handles. Errors and progress labels are
 * collected in avisos, so a test can also require that nothing was shown.
 */
#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/field_code.h"
#include "store/schema/table_builder.h"
#include "store/schema/tests/data_folder.h"

#include <QFile>
#include <QFileInfo>

namespace schema::testing {
namespace {

class TableBuilder : public DataFolder {};

// Every table of every kind as the engine stores it, compared with the schema it was built from.
TEST_F(TableBuilder, EveryKindIsCreatedWithTheFieldsAndIndexesOfItsSchema) {
    CreaBaseGeneral(s, "EMPRESAS.MDB");
    CreaBaseGeneral(s, "TRIBEL02.MDB");
    for (const char* fichero : {"NOM00A02.MDB", "NOM00001.MDB", "N0000102.MDB", "DOC00001.MDB"})
        CreaBaseDatos(s, fichero);
    // Stops here if creation reported anything, since the comparisons below would then only show
    // its consequences.
    ASSERT_TRUE(avisos.errores.empty());
    for (DatabaseKind kind : {DatabaseKind::General, DatabaseKind::TaxForms, DatabaseKind::YearReference,
                              DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents}) {
        // One company code and one year serve all six kinds, so the names given here have to match
        // the six files created above.
        const store::BaseDatos db = open(databaseFileName(kind, "00001", "02"));
        EXPECT_EQ(db->TableDefs().Count(), int(tablesOf(kind).size()));
        for (const TableSchema& t : tablesOf(kind)) {
            SCOPED_TRACE(t.name.toStdString());
            const auto def = db->TableDefs()(t.name);
            EXPECT_EQ(def->Name(), t.name);
            ASSERT_EQ(def->Fields().Count(), t.fieldCount());
            // Fields are compared by position: code i describes the field that fieldName(i) names,
            // so the order in which fields are created is part of the layout.
            for (int i = 0; i < t.fieldCount(); ++i) {
                const dao::Field f = def->Fields()(i);
                const FieldSpec spec = fieldFromCode(t.codes[i]);
                EXPECT_EQ(f.Name(), fieldName(i));
                EXPECT_EQ(f.Type(), spec.type) << i;
                if (spec.type == kTextType) {
                    EXPECT_EQ(f.Size(), spec.size) << i;
                }
                EXPECT_EQ(f.AllowZeroLength(), spec.allowZeroLength) << i;
                EXPECT_FALSE(f.Required()) << i;
            }
            // Looking indexes up by name cannot reveal one too many, so the defined ones are
            // counted and compared with the table's own count after the loop.
            int present = 0;
            for (const IndexDef& index : t.indexes) {
                if (!index.present()) continue;
                ++present;
                const auto made = def->Indexes()(index.name);
                ASSERT_TRUE(made) << index.name.toStdString();
                EXPECT_EQ(made->Name(), index.name);
                EXPECT_EQ(made->Primary(), index.primary);
                EXPECT_EQ(made->Required(), index.required);
                EXPECT_FALSE(made->IgnoreNulls());
                ASSERT_EQ(made->Fields().Count(), index.keyFields.size());
                // Key order matters, so keys are compared one by one; their case does not, whereas
                // the index name above has to match exactly.
                for (int k = 0; k < made->Fields().Count(); ++k)
                    EXPECT_EQ(made->Fields()(k).Name().compare(index.keyFields[k], Qt::CaseInsensitive), 0);
            }
            EXPECT_EQ(def->Indexes().Count(), present);
        }
    }
}

TEST_F(TableBuilder, BuildingAnExistingTableReplacesItAndItsRows) {
    CreaBaseGeneral(s, "EMPRESAS.MDB");
    open("EMPRESAS.MDB")->Execute("INSERT INTO Clausulas (campo0) VALUES ('001')");
    // The row has to be there first, or the zero after the rebuild would prove nothing.
    ASSERT_EQ(rows("EMPRESAS.MDB", "Clausulas"), 1);
    CreaTablaGeneral(s, ranuras::Clausulas);
    EXPECT_EQ(rows("EMPRESAS.MDB", "Clausulas"), 0);
    EXPECT_TRUE(avisos.errores.empty());
}

TEST_F(TableBuilder, IndexDefinitionsTakeOnlyTheirNamedKeysAndAbsentOnesAreSkipped) {
    dao::DBEngine::CreateDatabase(path("X.MDB"))->Close();
    TableSchema t;
    t.name = "Prueba";
    t.codes = {"5", "M12", "F08", "3"};
    // Blank keys are dropped and the others keep their order: these four entries leave campo3 and
    // then campo0, hence the two fields expected below.
    t.indexes[0] = {"ICampo3_0", {"", "Campo3", "", "campo0"}, false, false};
    t.indexes[1] = {"", {"Campo1"}, true, true}; // no name: no index, whatever its keys
    ConstruyeTabla(s, "X.MDB", t);
    const auto def = open("X.MDB")->TableDefs()("Prueba");
    ASSERT_EQ(def->Indexes().Count(), 1);
    const auto index = def->Indexes()(0);
    ASSERT_EQ(index->Fields().Count(), 2);
    EXPECT_EQ(index->Fields()(0).Name().toLower(), "campo3");
    EXPECT_EQ(index->Fields()(1).Name().toLower(), "campo0");
    // Without Primary the index takes repeated keys.
    const store::BaseDatos db = open("X.MDB");
    db->Execute("INSERT INTO Prueba (campo0, campo3) VALUES ('A', 'B')");
    EXPECT_NO_THROW(db->Execute("INSERT INTO Prueba (campo0, campo3) VALUES ('A', 'B')"));
    EXPECT_TRUE(avisos.errores.empty());
}

TEST_F(TableBuilder, TheGeneralBuilderClosesItsDatabaseAndShowsProgressOnlyWhileTheWindowIsEnabled) {
    dao::DBEngine::CreateDatabase(path("EMPRESAS.MDB"))->Close();
    CreaTablaGeneral(s, ranuras::Delegaciones);
    EXPECT_TRUE(avisos.etiquetas.isEmpty());
    // The general builder has closed the database behind MiBD, so using the handle raises an
    // error.
    EXPECT_THROW(s.MiBD->OpenRecordset("Delegaciones"), rt::Error);
    avisos.habilitada = true;
    CreaTablaGeneral(s, ranuras::Calles);
    // One build gives two labels: the file with its table, then an empty pair.
    EXPECT_EQ(avisos.etiquetas, QStringList({"EMPRESAS.MDB|Calles", "|"}));
    // The company-side builder leaves MiBD on the file it built in, and shows nothing.
    CreaBaseDatos(s, "NOM00A02.MDB");
    // The window is still enabled, so a count that stays at 2 shows that the silence comes from
    // the builder itself.
    EXPECT_EQ(avisos.etiquetas.size(), 2);
    EXPECT_NO_THROW(s.MiBD->OpenRecordset("ListadosCON"));
}

TEST_F(TableBuilder, SlotsWithoutATableOfTheirSideCreateNothing) {
    for (int slot : {0, 3, 79, 485, 400}) CreaTablaEmpresa(s, slot);
    for (int slot : {0, 3, 402, 485}) CreaTablaGeneral(s, slot);
    // The files are checked as well as the errors, because a builder that created its database
    // before looking up the slot would leave an empty one behind.
    EXPECT_FALSE(exists("EMPRESAS.MDB"));
    EXPECT_FALSE(exists("NOM00001.MDB"));
    EXPECT_TRUE(avisos.errores.empty());
}

TEST_F(TableBuilder, DroppingAMissingTableShowsNothing) {
    dao::DBEngine::CreateDatabase(path("X.MDB"))->Close();
    const store::BaseDatos db = open("X.MDB");
    EliminaTabla(s, db, "NoExiste");
    SuprimeTabla(s, db, "NoExiste");
    EXPECT_TRUE(avisos.errores.empty());
}

TEST_F(TableBuilder, CreatorsRecogniseOnlyTheirOwnKindsForTheActiveCompanyAndYear) {
    // For a name outside its kinds the creator returns false and leaves no tables, so an empty
    // list is what marks the refusal.
    EXPECT_FALSE(AbreBaseDatos(s, s.MiBE, "TCOMUNES.MDB"));
    EXPECT_TRUE(tables("TCOMUNES.MDB").isEmpty());
    EXPECT_FALSE(AbreBaseDatos(s, s.MiBE, "NOM00001.MDB")); // a company file through the general creator
    EXPECT_TRUE(tables("NOM00001.MDB").isEmpty());
    EXPECT_FALSE(AbreBaseEmpresa(s, s.MiBD, "N0000101.MDB")); // another year than the record's
    EXPECT_TRUE(tables("N0000101.MDB").isEmpty());
    // Creating the file with its tables still returns false; only the next call, which finds it
    // there, returns true.
    EXPECT_FALSE(AbreBaseDatos(s, s.MiBE, "EMPRESAS.MDB"));
    // This is the number of tables the General kind has in the schema, as 25 below is for
    // Documents, so adding a table to either changes the figure here.
    EXPECT_EQ(tables("EMPRESAS.MDB").size(), 13);
    EXPECT_TRUE(AbreBaseDatos(s, s.MiBE, "EMPRESAS.MDB"));
    EXPECT_FALSE(AbreBaseEmpresa(s, s.MiBD, "DOC00001.MDB"));
    EXPECT_EQ(tables("DOC00001.MDB").size(), 25);
    // The lower-case name has to find the file just created in upper case.
    EXPECT_TRUE(AbreBaseEmpresa(s, s.MiBD, "doc00001.mdb"));
    EXPECT_TRUE(avisos.errores.empty());
}

TEST_F(TableBuilder, AFileThatCannotBeOpenedKeepsTheHandleAndIsReported) {
    QFile junk(path("NOM00001.MDB"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    // Closing writes out the buffered bytes, so the opening below meets the full 4096.
    junk.close();
    CreaBaseGeneral(s, "EMPRESAS.MDB");
    ASSERT_TRUE(AbreBaseDatos(s, s.MiBE, "EMPRESAS.MDB"));
    // A second handle to the same database lets the test see whether the failed opening replaced
    // s.MiBE.
    const store::BaseDatos before = s.MiBE;
    EXPECT_EQ(abreBaseDatos(s, s.MiBE, "NOM00001.MDB"), Apertura::Fallida);
    EXPECT_EQ(s.MiBE, before);
    EXPECT_EQ(avisos.errores.size(), 1u);
    // An unchanged size shows that the unreadable file was not replaced by a new database.
    EXPECT_EQ(QFileInfo(path("NOM00001.MDB")).size(), 4096);
}

} // namespace
} // namespace schema::testing
