/*
 * Checks how a recordset opened directly on a table moves, seeks, bookmarks, edits and reports
 * errors, both along an index and in insertion order. The tests share one small table whose rows
 * go in out of key order, so a walk shows at once which order is in force. A position is set by a
 * move, a seek or a bookmark, then read back as the two key fields joined by a slash. Failures are
 * compared by error number: 3021 where there is no current record, 3167 where the current or
 * bookmarked one was deleted.
 */
#include "fixture.h"

namespace {

using namespace dao_test;

// googletest builds a new fixture for each test, so the edits and deletes of one test don't reach
// the next.
class TableRecordset : public DaoTest {
protected:
    void SetUp() override {
        db = create();
        // The flag after the index's fields makes it the primary key: the tests below see a
        // duplicate refused with 3022 and a Null with 3058. Indexes built without it accept both.
        buildTable(*db, "T", {"5", "3", "20", "F08"}, {{"ICampo0_1", {"Campo0", "campo1"}, true}});
        rs = db->OpenRecordset("T");
        // Two rows share 00001 and differ only in the second field, so a seek on the first field
        // alone has several candidates. The third field repeats the row's own key, which shows
        // whether a value came from the right record.
        for (const auto& key : std::vector<std::pair<const char*, const char*>>{
                 {"00004", "002"}, {"00001", "003"}, {"abc", "001"}, {"00002", "001"}, {"00001", "001"}})
            addRow(*rs, {key.first, key.second, QString("row %1/%2").arg(key.first, key.second)});
        // The name differs in case from the one the index was created with, so index names must
        // match without regard to case.
        rs->setIndex("icampo0_1");
    }
    // Reads the current record, so it raises instead of returning text when there is none or it
    // was deleted.
    QString key(dao::Recordset& r) { return r.value(0).toString() + "/" + r.value(1).toString(); }

    std::shared_ptr<dao::Database> db;
    std::shared_ptr<dao::Recordset> rs;
};

TEST_F(TableRecordset, WalksTheIndexInKeyOrderAndTheTableInInsertionOrder) {
    EXPECT_EQ(column(*rs, 0), QStringList({"00001", "00001", "00002", "00004", "abc"}));
    EXPECT_EQ(column(*rs, 1), QStringList({"001", "003", "001", "002", "001"}));
    // An empty index name goes back to insertion order, in which 00004 comes first because it was
    // added first.
    rs->setIndex("");
    EXPECT_EQ(column(*rs, 0), QStringList({"00004", "00001", "abc", "00002", "00001"}));
}

TEST_F(TableRecordset, KeyOrderIgnoresCaseKeepsAccentsBesideTheirLetterAndPutsNullFirst) {
    buildTable(*db, "Nombres", {"10"}, {{"ICampo0", {"campo0"}}});
    auto names = db->OpenRecordset("Nombres");
    for (const char* n : {"b", "A", "á", "a2", "Á", "B", "ñ", "n", "o"})
        addRow(*names, {QString::fromUtf8(n)});
    addRow(*names, {rt::Null});
    addRow(*names, {""});
    names->setIndex("Icampo0");
    // The empty piece between the first two commas is the empty text, sorted after Null. Accents
    // weigh less than a following character: á comes after A but before a2. Letters differing only
    // in case tie in this index, and here stand in the order they were added, b before B.
    EXPECT_EQ(column(*names, 0), QString::fromUtf8("<null>,,A,á,Á,a2,b,B,n,ñ,o").split(','));
}

TEST_F(TableRecordset, SeekOnFullKeysAndPrefixesWithEachComparison) {
    struct Case {
        const char* op;
        std::vector<rt::Variant> key;
        const char* found; // nullptr: NoMatch
    };
    // A key shorter than the index compares only the fields given. So > with 00001 passes both
    // 00001 rows and lands on 00002/001, while > with 00001, 001 stops at 00001/003. The < and <=
    // seeks take the last record that qualifies: < with 00002 gives 00001/003, not 00001/001.
    const Case cases[] = {
        {"=", {"00001"}, "00001/001"},
        {"=", {"00001", "003"}, "00001/003"},
        {"=", {"00001", "002"}, nullptr},
        {"=", {"ABC"}, "abc/001"},
        {">=", {"00003"}, "00004/002"},
        {">=", {"00002", "001"}, "00002/001"},
        {">", {"00001"}, "00002/001"},
        {">", {"00001", "001"}, "00001/003"},
        {"<", {"00002"}, "00001/003"},
        {"<=", {"00002"}, "00002/001"},
        {"<=", {"00001", "002"}, "00001/001"},
        {"<", {"00001"}, nullptr},
        {">", {"ABC"}, nullptr},
        {"<", {"zzz"}, "abc/001"},
    };
    for (const auto& c : cases) {
        rs->Seek(c.op, c.key);
        const QString what = QString("%1 %2").arg(c.op, c.key[0].toString());
        if (!c.found) {
            EXPECT_TRUE(rs->NoMatch()) << what.toStdString();
            // A failed seek leaves no current record, so a read raises rather than giving the
            // record held before.
            EXPECT_EQ(testkit::raisedError([&] { rs->value(0); }), 3021) << what.toStdString();
            continue;
        }
        ASSERT_FALSE(rs->NoMatch()) << what.toStdString();
        EXPECT_EQ(key(*rs), c.found) << what.toStdString();
    }
    rs->Seek("=", "00002", "001");
    rs->MoveNext();
    EXPECT_EQ(key(*rs), "00004/002") << "moves go on from the sought record";
}

TEST_F(TableRecordset, SeekNeedsAnIndexAndAValidComparison) {
    rs->setIndex("");
    EXPECT_EQ(testkit::raisedError([&] { rs->Seek("=", "00001"); }), 3019);
    rs->setIndex("ICAMPO0_1");
    EXPECT_EQ(testkit::raisedError([&] { rs->Seek("<>", "00001"); }), 3001);
    // Three values for an index of two fields are refused with the same error as an unknown
    // comparison.
    EXPECT_EQ(testkit::raisedError([&] { rs->Seek("=", "1", "2", "3"); }), 3001);
}

TEST_F(TableRecordset, BeginningAndEndOfTheRecords) {
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_FALSE(rs->Bof());
    EXPECT_EQ(testkit::raisedError([&] { rs->MoveNext(); }), 3021);
    EXPECT_EQ(testkit::raisedError([&] { rs->value(0); }), 3021);
    // Eof is a position past the last record, so one step back returns to that record. Bof mirrors
    // it below. Only a further step outward raises.
    rs->MovePrevious();
    EXPECT_EQ(key(*rs), "abc/001");
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->Bof());
    EXPECT_EQ(testkit::raisedError([&] { rs->MovePrevious(); }), 3021);
    rs->MoveNext();
    EXPECT_EQ(key(*rs), "00001/001");

    buildTable(*db, "Vacia", {"5"});
    auto empty = db->OpenRecordset("Vacia");
    // With no records both ends hold at once, and even MoveFirst raises.
    EXPECT_TRUE(empty->Bof() && empty->Eof());
    EXPECT_EQ(testkit::raisedError([&] { empty->MoveFirst(); }), 3021);
    EXPECT_EQ(empty->RecordCount(), 0);
}

TEST_F(TableRecordset, KeepsItsPositionByKeyAcrossAnotherCursorsInsertsAndDeletes) {
    auto other = db->OpenRecordset("T");
    other->setIndex("ICampo0_1");
    rs->Seek("=", "00002", "001");
    addRow(*other, {"00001", "500"}); // before the position
    addRow(*other, {"00003", "000"}); // right after it
    rs->MoveNext();
    // The new 00003/000 is found although it was added after the seek. Going back twice passes
    // 00002/001 and reaches 00001/500, the other insertion.
    EXPECT_EQ(key(*rs), "00003/000");
    rs->MovePrevious();
    rs->MovePrevious();
    EXPECT_EQ(key(*rs), "00001/500");

    // The other cursor deletes the record under this one: it reads as deleted and the moves go on from
    // its key.
    rs->Seek("=", "00002");
    other->Seek("=", "00002");
    other->Delete();
    EXPECT_EQ(testkit::raisedError([&] { rs->value(0); }), 3167);
    rs->MoveNext();
    EXPECT_EQ(key(*rs), "00003/000");

    // And its edits show at once.
    other->Seek("=", "00003");
    other->Edit();
    other->setValue(2, "changed");
    other->Update();
    // This recordset was already on 00003/000 and does not move or seek again before reading the
    // new text.
    EXPECT_EQ(rs->value(2).toString(), "changed");
}

TEST_F(TableRecordset, SeesItsOwnAdditionsAndFollowsAnEditedKey) {
    rs->Seek("=", "00002");
    addRow(*rs, {"00003", "001"});
    EXPECT_EQ(key(*rs), "00002/001") << "AddNew leaves the current record where it was";
    rs->MoveNext();
    EXPECT_EQ(key(*rs), "00003/001");
    // LastModified is read after a move and must still give the added record.
    rs->setBookmark(rs->LastModified());
    EXPECT_EQ(key(*rs), "00003/001");

    rs->Edit();
    rs->setValue(0, "00000");
    rs->Update();
    // The edited key now sorts first, and the position goes with it: the next record is 00001/001,
    // not 00004/002, which followed the old key.
    EXPECT_EQ(key(*rs), "00000/001");
    rs->MoveNext();
    EXPECT_EQ(key(*rs), "00001/001");
}

// A recordset that has read only a record's keys for a while still gives every field of every record, after
// moves, on another index and for an edit, and the fields it skipped come back as stored.
TEST_F(TableRecordset, FieldsNotReadBeforeReadAsStored) {
    // Alternating seeks that read only field 0 set up the case; the reads of fields 2 and 3 below
    // then ask for what was skipped.
    for (int i = 0; i < 6; ++i) {
        rs->Seek("=", i % 2 ? "00001" : "00004");
        EXPECT_FALSE(rs->NoMatch());
        rs->value(0);
    }
    rs->Seek("=", "00002", "001");
    EXPECT_EQ(rs->value(2).toString(), "row 00002/001");
    EXPECT_TRUE(rs->value(3).isNull());
    rs->MoveNext();
    EXPECT_EQ(rs->value(2).toString(), "row 00004/002");
    EXPECT_EQ(column(*rs, 2),
              QStringList({"row 00001/001", "row 00001/003", "row 00002/001", "row 00004/002", "row abc/001"}));
    rs->setIndex("");
    EXPECT_EQ(column(*rs, 1), QStringList({"002", "003", "001", "001", "001"}));

    rs->setIndex("ICampo0_1");
    // Repeats the narrow reading, this time of field 1, so that the edit begins on a record whose
    // third field has not been asked for.
    for (int i = 0; i < 6; ++i) {
        rs->Seek("=", "00001", "003");
        rs->value(1);
    }
    rs->Edit();
    EXPECT_EQ(rs->value(2).toString(), "row 00001/003") << "an edit starts from the whole record";
    rs->setValue(1, "004");
    rs->Update();
    rs->Seek("=", "00001", "004");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->value(2).toString(), "row 00001/003") << "an edit keeps the fields it did not set";
}

TEST_F(TableRecordset, BookmarksAndClones) {
    rs->Seek("=", "00002");
    const dao::Bookmark mark = rs->Bookmark();
    auto clone = rs->Clone();
    EXPECT_EQ(testkit::raisedError([&] { clone->value(0); }), 3021)
        << "a clone starts without a current record";
    clone->MoveLast();
    EXPECT_EQ(key(*clone), "abc/001");
    EXPECT_EQ(key(*rs), "00002/001") << "positions are independent";
    clone->setBookmark(mark);
    EXPECT_EQ(key(*clone), "00002/001") << "a clone takes the original's bookmarks";

    rs->MoveFirst();
    rs->setBookmark(mark);
    EXPECT_EQ(key(*rs), "00002/001");

    auto stranger = db->OpenRecordset("T");
    // Opening the same table again is not enough: a bookmark holds for its recordset and the
    // clones, and elsewhere raises 3159.
    EXPECT_EQ(testkit::raisedError([&] { stranger->setBookmark(mark); }), 3159);
    // The clone still stands on the marked record, so this deletes what the bookmark points to.
    // The original then moves away first, so the error comes from the bookmark and not from its
    // own position.
    clone->Delete();
    rs->MoveFirst();
    EXPECT_EQ(testkit::raisedError([&] { rs->setBookmark(mark); }), 3167);
}

TEST_F(TableRecordset, ClosingTheHandleEndsOnlyItsOwnRecordsets) {
    // A second handle on the same file, which must outlive the closing of the first.
    auto second = dao::DBEngine::OpenDatabase(path("TEST.MDB"));
    auto survivor = second->OpenRecordset("T");
    survivor->setIndex("ICampo0_1");
    auto clone = rs->Clone();
    db->Close();
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"move", [&] { rs->MoveNext(); }},         {"read", [&] { rs->value(0); }},
        {"seek", [&] { rs->Seek("=", "1"); }},     {"add", [&] { rs->AddNew(); }},
        {"clone", [&] { clone->MoveFirst(); }},    {"execute", [&] { db->Execute("DELETE * FROM T"); }},
        {"open", [&] { db->OpenRecordset("T"); }},
    };
    for (const auto& c : cases) EXPECT_EQ(testkit::raisedError(c.action), 3420) << c.what;
    // Five records also show that the refused DELETE removed nothing.
    EXPECT_EQ(survivor->RecordCount(), 5);
    survivor->MoveLast();
    EXPECT_EQ(key(*survivor), "abc/001");
}

TEST_F(TableRecordset, WritesAreCheckedAsTheEngineChecksThem) {
    buildTable(*db, "Z", {"5"});
    auto strict = db->OpenRecordset("Z");
    auto table = db->TableDefs()("Z");
    auto noEmpty = table->CreateField("campo1", dao::dbText, 5); // refuses the empty text
    strict->Close();
    // The recordset is closed before the field is appended and opened again after it, so that it
    // knows the new field as number 1.
    table->Fields().Append(noEmpty);
    strict = db->OpenRecordset("Z");

    struct Case {
        const char* what;
        int error;
        std::function<void()> action;
    };
    // The cases for long text and for a bad date have no Update, so the assignment itself must
    // raise. The primary key case sets only the first field and leaves the second Null.
    // CancelUpdate drops any addition still pending from an earlier case, so the Update after it
    // has nothing to write.
    const Case cases[] = {
        {"text longer than the field", 3163, [&] { rs->AddNew(), rs->setValue(0, "123456"); }},
        {"duplicate primary key", 3022,
         [&] { rs->AddNew(), rs->setValue(0, "00001"), rs->setValue(1, "003"), rs->Update(); }},
        {"duplicate key in another case", 3022,
         [&] { rs->AddNew(), rs->setValue(0, "ABC"), rs->setValue(1, "001"), rs->Update(); }},
        {"Null in the primary key", 3058, [&] { rs->AddNew(), rs->setValue(0, "9"), rs->Update(); }},
        {"update without AddNew or Edit", 3020, [&] { rs->CancelUpdate(), rs->Update(); }},
        {"assignment without AddNew or Edit", 3020, [&] { rs->setValue(2, "x"); }},
        {"empty text where not allowed", 3315,
         [&] { strict->AddNew(), strict->setValue(1, ""), strict->Update(); }},
        {"no such field", 3265, [&] { rs->value("campo9"); }},
        {"date from text that is none", 3421, [&] { rs->AddNew(), rs->setValue(3, "no date"); }},
    };
    for (const auto& c : cases) {
        rs->MoveFirst();
        EXPECT_EQ(testkit::raisedError(c.action), c.error) << c.what;
    }
    // None of the refused additions reached the table.
    EXPECT_EQ(rs->RecordCount(), 5);
}

TEST_F(TableRecordset, ValuesKeepTheirTypesAndNullStaysApartFromTheEmptyText) {
    rs->Seek("=", "00001", "001");
    rs->Edit();
    rs->setValue("campo2", "");
    // The half day checks that the time part of the date is stored too.
    rs->setValue("campo3", rt::Variant(rt::Date{38442.5}));
    rs->Update();
    EXPECT_EQ(rs->value(2).type(), rt::VarType::String);
    EXPECT_EQ(rs->value(2).toString(), "");
    EXPECT_EQ(rs->value(3).type(), rt::VarType::Date);
    EXPECT_EQ(rs->value(3).toDate().serial, 38442.5);
    rs->Edit();
    rs->Fields()("CAMPO2") = rt::Variant(rt::Null);
    rs->Update();
    EXPECT_TRUE(rs->Fields()(2).Value().isNull());
    EXPECT_EQ(rs->Fields().Count(), 4);
}

TEST_F(TableRecordset, DeletedRecordReadsAsDeletedUntilTheNextMove) {
    rs->Seek("=", "00002");
    rs->Delete();
    EXPECT_EQ(testkit::raisedError([&] { rs->value(0); }), 3167);
    EXPECT_EQ(testkit::raisedError([&] { rs->Edit(); }), 3167);
    EXPECT_EQ(testkit::raisedError([&] { rs->Delete(); }), 3167);
    // The deleted record's key still serves as the starting point: the one before 00002/001 is
    // 00001/003.
    rs->MovePrevious();
    EXPECT_EQ(key(*rs), "00001/003");
    EXPECT_EQ(rs->RecordCount(), 4);
}

TEST_F(TableRecordset, MovesBothWaysThroughNullKeys) {
    // This index is not a primary key, so Null is accepted in either field.
    buildTable(*db, "N", {"5", "5"}, {{"ICampo0_1", {"campo0", "campo1"}}});
    auto n = db->OpenRecordset("N");
    for (const auto& row : std::vector<std::vector<rt::Variant>>{
             {"b", "1"}, {rt::Null, "2"}, {"a", rt::Null}, {rt::Null, rt::Null}, {"a", "1"}, {rt::Null, "1"}})
        addRow(*n, row);
    n->setIndex("ICampo0_1");
    // Writes Null as a dash, so a- is a row with Null only in its second field.
    auto label = [&] {
        QString text;
        for (int f = 0; f < 2; ++f) text += n->value(f).isNull() ? QString("-") : n->value(f).toString();
        return text;
    };
    QStringList forward, backward;
    for (n->MoveFirst(); !n->Eof(); n->MoveNext()) forward << label();
    for (n->MoveLast(); !n->Bof(); n->MovePrevious()) backward << label();
    // Null sorts first within each field, so the three rows with Null in the first come before a,
    // and -- leads them.
    EXPECT_EQ(forward, QStringList({"--", "-1", "-2", "a-", "a1", "b1"}));
    EXPECT_EQ(backward, QStringList({"b1", "a1", "a-", "-2", "-1", "--"}));
    // In a seek Null equals Null and can be a prefix: > with Null alone passes all three such rows
    // and lands on a-.
    n->Seek("=", rt::Variant(rt::Null), "2");
    EXPECT_EQ(label(), "-2");
    n->Seek(">", rt::Variant(rt::Null));
    EXPECT_EQ(label(), "a-");
    n->Seek("<", "a");
    EXPECT_EQ(label(), "-2");
}

} // namespace
