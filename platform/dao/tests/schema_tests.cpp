/*
 * Checks how tables, fields, indexes and stored queries are made, altered, dropped and read back,
 * and which error number a refused definition raises. The tests make databases in the fixture's
 * folder, build tables from short field codes, and look things up again in another letter case,
 * through the object collections or through SQL. testkit::raisedError runs an action and gives the
 * number it raised, 0 when it raised nothing. An open recordset holds its table, so several tests
 * depend on a recordset being closed before the next change of definition.
 */
#include "fixture.h"

#include "platform/dao/field_errors.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

using namespace dao_test;

class Schema : public DaoTest {};

// The inner block lets go of the creating handle, so what follows comes from a second opening.
// Code "5" reads back as text of width 5 and "30" as text of width 30, "M12" as a memo whose Size
// is 0, and "F08" as a date, the one kind here that takes no empty text.
TEST_F(Schema, FieldCodesMakeTheirFieldsAndTheCatalogKeepsThemAcrossOpenings) {
    {
        auto db = create("EMPRESAS.MDB");
        buildTable(*db, "Calles", {"5", "M12", "F08", "30"}, {{"ICampo0_3", {"Campo0", "campo3"}, true}});
    }
    auto db = dao::DBEngine::OpenDatabase(path("empresas.mdb"));
    auto table = db->TableDefs()("CALLES");
    // The lookup matched "CALLES", but Name gives the spelling the table was made with.
    EXPECT_EQ(table->Name(), "Calles");
    struct Expected {
        const char* name;
        int type;
        int size;
        bool zeroLength;
    };
    const Expected fields[] = {{"campo0", dao::dbText, 5, true},
                               {"campo1", dao::dbMemo, 0, true},
                               {"campo2", dao::dbDate, 0, false},
                               {"campo3", dao::dbText, 30, true}};
    ASSERT_EQ(table->Fields().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const dao::Field f = table->Fields()(i);
        EXPECT_EQ(f.Name(), fields[i].name);
        EXPECT_EQ(f.Type(), fields[i].type) << fields[i].name;
        EXPECT_EQ(f.Size(), fields[i].size) << fields[i].name;
        EXPECT_EQ(f.AllowZeroLength(), fields[i].zeroLength) << fields[i].name;
    }
    auto index = table->Indexes()("icampo0_3");
    EXPECT_EQ(index->Name(), "ICampo0_3");
    EXPECT_TRUE(index->Primary());
    // The declaration carries a single flag, and the index answers to both Primary and Required: a
    // primary key implies that its fields must be filled.
    EXPECT_TRUE(index->Required());
    ASSERT_EQ(index->Fields().Count(), 2);
    // Declared over "Campo0", the index reports the field as the table spells it, "campo0".
    EXPECT_EQ(index->Fields()(0).Name(), "campo0");
    EXPECT_EQ(index->Fields()(1).Name(), "campo3");
}

// The cases run in order on one database, each expecting its action to be refused, so a later case
// relies on the earlier ones having changed nothing. Nearby failures have distinct numbers: a
// missing file is 3024 but a missing folder 3044, and a missing table is 3011 when opened by name
// but 3078 inside a SELECT.
TEST_F(Schema, DefinitionErrors) {
    auto db = create();
    buildTable(*db, "T", {"5", "5"}, {{"ICampo0", {"campo0"}, true}});
    auto table = db->TableDefs()("t");
    struct Case {
        const char* what;
        int error;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"open a missing database", 3024, [&] { dao::DBEngine::OpenDatabase(path("NONE.MDB")); }},
        {"open in a missing folder", 3044, [&] { dao::DBEngine::OpenDatabase(path("none/X.MDB")); }},
        {"create over an existing file", 3204, [&] { dao::DBEngine::CreateDatabase(path("test.mdb")); }},
        {"open a missing table", 3011, [&] { db->OpenRecordset("Nada"); }},
        {"missing table definition", 3265, [&] { db->TableDefs()("Nada"); }},
        {"field appended twice", 3191,
         [&] { table->Fields().Append(table->CreateField("CAMPO1", dao::dbText, 3)); }},
        {"index name taken", 3284,
         [&] {
             // The name differs from the existing ICampo0 in case alone, and that is enough to
             // count as taken.
             auto i = table->CreateIndex("icampo0");
             i->Fields().Append(i->CreateField("campo1"));
             table->Indexes().Append(i);
         }},
        {"second primary key", 3283,
         [&] {
             auto i = table->CreateIndex("Otro");
             i->setPrimary(true);
             i->Fields().Append(i->CreateField("campo1"));
             table->Indexes().Append(i);
         }},
        {"index on a missing field", 3265,
         [&] {
             // The number is taken from the whole action, so the test does not fix which of these
             // three calls refuses campo9.
             auto i = table->CreateIndex("Mal");
             i->Fields().Append(i->CreateField("campo9"));
             table->Indexes().Append(i);
         }},
        {"drop a missing table", 3376, [&] { db->Execute("Drop table Nada"); }},
        {"set a missing index", 3015, [&] { db->OpenRecordset("T")->setIndex("Icampo1"); }},
        {"select from a missing table", 3078, [&] { db->OpenRecordset("select * from Nada"); }},
        {"missing stored query", 3265, [&] { db->QueryDefs()("Nada"); }},
        {"stored query over a table name", 3012, [&] { db->CreateQueryDef("t", "select * from T"); }},
    };
    for (const auto& c : cases) EXPECT_EQ(testkit::raisedError(c.action), c.error) << c.what;
}

// Having the definition object in hand does not count as use, but an open recordset does, and so
// does its clone. Dropping and altering give the same 3211 until the last of them is gone.
TEST_F(Schema, TableInUseCannotBeDroppedOrAlteredUntilItsRecordsetsGo) {
    auto db = create();
    buildTable(*db, "T", {"5"});
    auto table = db->TableDefs()("T");
    auto rs = db->OpenRecordset("t");
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("DROP TABLE T"); }), 3211);
    EXPECT_EQ(
        testkit::raisedError([&] { table->Fields().Append(table->CreateField("campo1", dao::dbText, 2)); }),
        3211);
    auto clone = rs->Clone();
    // Letting go of the original leaves the clone as the sole holder, so the next refusal can come
    // from nothing else.
    rs.reset();
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("DROP TABLE T"); }), 3211)
        << "a clone holds the table too";
    // Close is enough to free the table, although the clone object itself lives on to the end of
    // the test.
    clone->Close();
    table->Fields().Append(table->CreateField("campo1", dao::dbText, 2));
    EXPECT_EQ(table->Fields().Count(), 2);
    db->Execute("DROP TABLE t");
    EXPECT_EQ(db->TableDefs().Count(), 0);
}

// The recordset is still referenced when its database closes. The second handle could not drop T
// if that recordset still held it (3211), and using the recordset afterwards raises 3420.
TEST_F(Schema, ClosingTheHandleReleasesTheTablesOfItsRecordsets) {
    auto db = create();
    buildTable(*db, "T", {"5"});
    auto rs = db->OpenRecordset("T");
    db->Close();
    auto again = dao::DBEngine::OpenDatabase(path("TEST.MDB"));
    again->Execute("DROP TABLE T");
    EXPECT_EQ(testkit::raisedError([&] { rs->MoveFirst(); }), 3420);
}

TEST_F(Schema, FieldAppendedToAFilledTableReadsNullAndKeepsItsWidth) {
    auto db = create();
    buildTable(*db, "Man190", {"5"});
    addRow(*db->OpenRecordset("Man190"), {"00001"});
    auto table = db->TableDefs()("man190");
    auto f = table->CreateField("Campo1", dao::dbText, 2);
    // The field has to accept empty text, because the test later writes "" to tell it apart from
    // the Null that the old row starts with.
    f.setAllowZeroLength(true);
    table->Fields().Append(f);
    auto rs = db->OpenRecordset("MAN190");
    EXPECT_TRUE(rs->value("campo1").isNull());
    rs->Edit();
    rs->setValue("CAMPO1", "");
    rs->Update();
    // Read straight after Update, without moving: the edited row is still the current one, and the
    // stored "" has not turned into Null.
    EXPECT_EQ(rs->value(1).toString(), "");
    rs->Edit();
    try {
        // Three letters for a width of 2 are refused at the assignment, before Update. The error
        // names the field as it was defined, "Campo1".
        rs->setValue(1, "abc");
        ADD_FAILURE() << "assigned";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 3163);
        EXPECT_EQ(dao::fieldTooSmall(error), "Campo1") << "the field named, as an SQL write names it";
    }
}

// The requirement binds later writes and does not reach back: the row "00001" stays with its Null,
// while a recordset write and an SQL INSERT that leave the field out both raise 3314.
TEST_F(Schema, RequiredFieldAppendedToAFilledTableRefusesNullInNewWrites) {
    auto db = create();
    buildTable(*db, "T", {"5"});
    addRow(*db->OpenRecordset("T"), {"00001"});
    auto table = db->TableDefs()("T");
    auto f = table->CreateField("Campo1", dao::dbText, 2);
    f.setRequired(true);
    table->Fields().Append(f);
    EXPECT_TRUE(db->TableDefs()("t")->Fields()("campo1").Required());
    auto rs = db->OpenRecordset("T");
    EXPECT_TRUE(rs->value(1).isNull()) << "a row already there keeps its Null";
    EXPECT_EQ(testkit::raisedError([&] { addRow(*rs, {"00002"}); }), 3314);
    // The refused addRow leaves its new row pending in the edit buffer, so it is given up before
    // the recordset is used again.
    rs->CancelUpdate();
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("INSERT INTO T (campo0) VALUES ('00003')"); }), 3314);
    addRow(*rs, {"00004", "x"});
    // Two rows: "00001" from before the field existed and "00004". Neither refused write left
    // anything.
    EXPECT_EQ(rs->RecordCount(), 2);
}

// One Null in the key is enough to leave a row out: the second row has "2" in campo1 but Null in
// campo0. Walking the index gives A, B, which also shows key order, since B was added first.
TEST_F(Schema, IndexBySqlWithIgnoreNullLeavesNullKeysOutOfItsOrder) {
    auto db = create();
    buildTable(*db, "MNOTFINCON", {"5", "3", "10"});
    auto rs = db->OpenRecordset("MNOTFINCON");
    addRow(*rs, {"B", "1", "x"});
    addRow(*rs, {rt::Null, "2", "y"});
    addRow(*rs, {"A", "1", "z"});
    rs->Close();
    db->Execute("create index ICampo0_1 on MNOTFINCON (campo0,campo1) with ignore null");
    auto index = db->TableDefs()("MNOTFINCON")->Indexes()("ICampo0_1");
    EXPECT_TRUE(index->IgnoreNulls());
    EXPECT_FALSE(index->Primary());
    EXPECT_FALSE(index->Unique());
    rs = db->OpenRecordset("MNOTFINCON");
    rs->setIndex("ICampo0_1");
    EXPECT_EQ(column(*rs, 0), QStringList({"A", "B"}));
    // The count is that of the table and not of the walk, so it stays 3 while the index shows two
    // rows.
    EXPECT_EQ(rs->RecordCount(), 3);
}

// Each case tries the keys "a", "A", Null and Null again, and lists the error expected for the
// last three, 0 meaning accepted. Unique refuses the second equal key but lets Nulls repeat,
// Required does the reverse, and Primary refuses both.
TEST_F(Schema, IndexFlagsDecideWhichKeysAWriteMayBring) {
    struct Case {
        const char* flags;
        bool primary, unique, required;
        int duplicate, firstNull, secondNull;
    };
    const Case cases[] = {
        {"none", false, false, false, 0, 0, 0},
        {"Unique", false, true, false, 3022, 0, 0},
        {"Required", false, false, true, 0, 3058, 3058},
        {"Primary", true, false, false, 3022, 3058, 3058},
    };
    auto db = create();
    int n = 0;
    for (const auto& c : cases) {
        // A fresh table for each case, T0 to T3, keeps the rows and index of one case from
        // affecting the next.
        const QString name = QStringLiteral("T%1").arg(n++);
        buildTable(*db, name, {"5", "5"});
        auto table = db->TableDefs()(name);
        auto index = table->CreateIndex("ICampo0");
        index->setPrimary(c.primary);
        index->setUnique(c.unique);
        index->setRequired(c.required);
        index->Fields().Append(index->CreateField("Campo0"));
        table->Indexes().Append(index);
        auto rs = db->OpenRecordset(name);
        // A refused row stays in the edit buffer until it is given up.
        auto add = [&](const rt::Variant& key) {
            const int error = testkit::raisedError([&] { addRow(*rs, {key, "x"}); });
            if (rs->EditMode() != dao::dbEditNone) rs->CancelUpdate();
            return error;
        };
        EXPECT_EQ(add("a"), 0) << c.flags;
        EXPECT_EQ(add("A"), c.duplicate) << c.flags << ": keys equal without regard to case";
        EXPECT_EQ(add(rt::Null), c.firstNull) << c.flags;
        EXPECT_EQ(add(rt::Null), c.secondNull) << c.flags;
        // The first "a" is in, the duplicate adds one if accepted, and the two Nulls add two if
        // accepted: 4 rows for none, 3 for Unique, 2 for Required, 1 for Primary.
        EXPECT_EQ(rs->RecordCount(), 1 + (c.duplicate ? 0 : 1) + (c.firstNull ? 0 : 2)) << c.flags;
    }
}

// The same rules apply when the index comes after the rows: existing duplicates give 3022 and an
// existing Null gives 3058, as a refused write would.
TEST_F(Schema, PrimaryIndexOnATableWithNullOrDuplicateKeysIsRefused) {
    auto db = create();
    buildTable(*db, "T", {"5"});
    auto rs = db->OpenRecordset("T");
    addRow(*rs, {"a"});
    addRow(*rs, {"A"});
    rs->Close();
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("CREATE INDEX P ON T (campo0) WITH PRIMARY"); }), 3022)
        << "keys equal without regard to case";
    // Both conditions hold for both rows, because "a" and "A" compare equal. The DELETE therefore
    // empties the table, which leaves the Null as the only obstacle for the next attempt.
    db->Execute("DELETE * FROM T WHERE campo0 = 'A' AND campo0 = 'a'");
    EXPECT_EQ(db->RecordsAffected(), 2);
    rs = db->OpenRecordset("T");
    addRow(*rs, {rt::Null});
    rs->Close();
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("CREATE INDEX P ON T (campo0) WITH PRIMARY"); }), 3058);
    EXPECT_EQ(db->TableDefs()("T")->Indexes().Count(), 0) << "a failed index leaves nothing behind";
}

// DROP TABLE finds a stored query by name in any case and removes it, leaving the table it reads
// from. A second drop finds neither a table nor a query of that name and raises 3376.
TEST_F(Schema, DropTableRemovesAStoredQueryOfThatName) {
    auto db = create();
    buildTable(*db, "HistoricoTc", {"5"});
    db->CreateQueryDef("CHistoricoTC", "SELECT * FROM HistoricoTc");
    EXPECT_EQ(db->QueryDefs().Count(), 1);
    db->Execute("DROP TABLE ChistoricoTC");
    EXPECT_EQ(db->QueryDefs().Count(), 0);
    EXPECT_EQ(db->TableDefs().Count(), 1);
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("DROP TABLE ChistoricoTC"); }), 3376);
}

TEST_F(Schema, FileThatIsNoDatabaseOfOursIsUnrecognisedAndLeftAsItIs) {
    // The lambda has to return void, since ASSERT_TRUE leaves it with a bare return. The QFile
    // closes as it goes out of scope, so the bytes are on file before anything opens it.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("EMPTY.MDB", {});
    write("OLD.MDB", QByteArray(4096, 'x'));
    // A database of another program: SQLite reads it, but it has no catalog of ours.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("OTHER.DB").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    auto contents = [&](const QString& name) {
        QFile file(path(name));
        // The marker keeps a vanished file distinct from an empty one; without it, deleting
        // EMPTY.MDB would pass as unchanged.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };

    // A new database is still made, and opens.
    auto ours = create("NUEVA.MDB");
    EXPECT_EQ(dao::DBEngine::OpenDatabase(path("NUEVA.MDB"))->TableDefs().Count(), 0);

    // An empty file is no other program's: a database emptied by a failing disk or a crash, told damaged.
    for (const QString name : {"EMPTY.MDB", "OLD.MDB", "OTHER.DB"}) {
        const QByteArray before = contents(name);
        const int unrecognised = name == "EMPTY.MDB" ? 3049 : 3343;
        EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::OpenDatabase(path(name)); }), unrecognised)
            << name.toStdString();
        EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::RepairDatabase(path(name)); }), unrecognised)
            << name.toStdString();
        EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::CreateDatabase(path(name)); }), 3204)
            << name.toStdString();
        // The same files reached through an IN clause must be refused as well, though here either
        // of the two numbers will do.
        const int attached =
            testkit::raisedError([&] { ours->Execute("DELETE * FROM t IN '" + path(name) + "'"); });
        EXPECT_TRUE(attached == 3343 || attached == 3049) << name.toStdString() << ": " << attached;
        EXPECT_TRUE(contents(name) == before) << name.toStdString() << " was written to";
    }
    // The three foreign files and NUEVA.MDB make four. Hidden files are listed too, so a leftover
    // side file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4) << "nothing made beside them";
}

// NOT NULL turns into a required field (3314 when left out) and the constraint into a primary
// index (3058 when its key is left out). The column added by ALTER TABLE comes last, so the types
// are checked in that order.
TEST_F(Schema, TablesBySqlTakeTheEngineTypesAndFlags) {
    auto db = create();
    db->Execute("CREATE TABLE Nueva (Codigo TEXT(5), Nota MEMO NOT NULL, Alta DATETIME, Importe DOUBLE, "
                "CONSTRAINT Clave PRIMARY KEY (Codigo))");
    db->Execute("ALTER TABLE nueva ADD COLUMN Extra TEXT(2)");
    auto table = db->TableDefs()("NUEVA");
    const int types[] = {dao::dbText, dao::dbMemo, dao::dbDate, dao::dbDouble, dao::dbText};
    ASSERT_EQ(table->Fields().Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(table->Fields()(i).Type(), types[i]) << i;
    EXPECT_EQ(table->Fields()("extra").Size(), 2);
    EXPECT_TRUE(table->Indexes()("clave")->Primary());
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("INSERT INTO Nueva (Codigo) VALUES ('A')"); }), 3314);
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("INSERT INTO Nueva (Nota) VALUES ('x')"); }), 3058);
    db->Execute("INSERT INTO Nueva (Codigo, Nota, Alta, Importe) VALUES ('A', 'x', #12/31/2004#, 1.5)");
    auto rs = db->OpenRecordset("Nueva");
    // The literal is read month first, and a date counts in days: 31 December 2004 is 38352.
    EXPECT_EQ(rs->value("Alta").toDate().serial, 38352);
    EXPECT_EQ(rs->value("Importe").toDouble(), 1.5);
    // Dropping an index is a change of definition like the others, so the open recordset blocks it
    // until it is closed.
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("DROP INDEX Clave ON Nueva"); }), 3211);
    rs->Close();
    db->Execute("DROP INDEX Clave ON Nueva");
}

} // namespace
