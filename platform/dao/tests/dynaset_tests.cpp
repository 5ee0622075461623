#include "fixture.h"

namespace {

using namespace dao_test;

class Dynaset : public DaoTest {
protected:
    void SetUp() override {
        db = create();
        buildTable(*db, "Listados", {"5", "3", "2", "2", "5"}, {{"ICampo0_1", {"campo0", "campo1"}}});
        auto t = db->OpenRecordset("Listados");
        addRow(*t, {"00002", "001", "05", "03", "00001"});
        addRow(*t, {"00001", "002", "05", "03", "00002"});
        addRow(*t, {"00001", "001", "05", "03", "00002"});
        addRow(*t, {"00003", "001", "05", "03", "00001"});
    }
    std::shared_ptr<dao::Database> db;
};

TEST_F(Dynaset, SortAndFilterTakeEffectInTheNextOpenRecordset) {
    auto selection = db->OpenRecordset("select * from listados order by campo0,campo1,campo2,campo3");
    EXPECT_EQ(column(*selection, 0), QStringList({"00001", "00001", "00002", "00003"}));
    selection->setSort("CAMPO4,CAMPO0,CAMPO1");
    auto sorted = selection->OpenRecordset();
    EXPECT_EQ(sorted->Type(), dao::dbOpenDynaset);
    QStringList keys;
    for (sorted->MoveFirst(); !sorted->Eof(); sorted->MoveNext())
        keys << sorted->value("campo4").toString() + sorted->value("campo0").toString() +
                    sorted->value(1).toString();
    EXPECT_EQ(keys, QStringList({"0000100002001", "0000100003001", "0000200001001", "0000200001002"}));

    selection->setFilter("campo4 = '00002' AND campo1 <> '001'");
    auto filtered = selection->OpenRecordset(dao::dbOpenSnapshot);
    EXPECT_EQ(filtered->RecordCount(), 1);
    EXPECT_EQ(filtered->value(1).toString(), "002");

    // Texts in the sort are bound after those of the filter.
    selection->setFilter("campo1 = '001'");
    selection->setSort("campo0 = '00003' DESC, campo0");
    EXPECT_EQ(column(*selection->OpenRecordset(), 0), QStringList({"00003", "00001", "00002"}));
    EXPECT_EQ(testkit::raisedError([&] { db->OpenRecordset("Listados")->OpenRecordset(); }), 3251)
        << "table type";
}

TEST_F(Dynaset, FindWalksTheRecordsWithCriteriaText) {
    auto rs = db->OpenRecordset(
        "SELECT Listados.campo0, Listados.campo1, campo4 FROM Listados ORDER BY campo0, campo1");
    struct Step {
        enum { First, Next, Last, Previous } how;
        const char* criteria;
        const char* expected; // campo0/campo1, or nullptr for NoMatch
    };
    const Step steps[] = {
        {Step::First, "campo4 = '00002'", "00001/001"},
        {Step::Next, "campo4 = '00002'", "00001/002"},
        {Step::Next, "campo4 = '00002'", nullptr},
        {Step::Last, "LISTADOS.CAMPO0 = '00001'", "00001/002"},
        {Step::Previous, "campo0 Like '0000*'", "00001/001"},
        {Step::First, "campo1 > '001' OR campo0 = '00003'", "00001/002"},
        {Step::First, "campo0 = 'nadie'", nullptr},
    };
    for (const auto& s : steps) {
        switch (s.how) {
        case Step::First:
            rs->FindFirst(s.criteria);
            break;
        case Step::Next:
            rs->FindNext(s.criteria);
            break;
        case Step::Last:
            rs->FindLast(s.criteria);
            break;
        case Step::Previous:
            rs->FindPrevious(s.criteria);
            break;
        }
        if (!s.expected) {
            EXPECT_TRUE(rs->NoMatch()) << s.criteria;
            continue;
        }
        ASSERT_FALSE(rs->NoMatch()) << s.criteria;
        EXPECT_EQ(rs->value(0).toString() + "/" + rs->value(1).toString(), s.expected) << s.criteria;
    }
    EXPECT_EQ(testkit::raisedError([&] { rs->FindFirst("nocampo = 1"); }), 3070);
    EXPECT_EQ(testkit::raisedError([&] { db->OpenRecordset("Listados")->FindFirst("campo0 = '1'"); }), 3251);
}

TEST_F(Dynaset, CriteriaAndSortReadSubqueriesOverTheDatabasesTables) {
    buildTable(*db, "Bajas", {"5"});
    addRow(*db->OpenRecordset("Bajas"), {"00001"});
    auto rs = db->OpenRecordset("SELECT * FROM Listados ORDER BY campo0, campo1");
    auto found = [&] { return rs->value(0).toString() + "/" + rs->value(1).toString(); };

    rs->FindFirst("campo0 IN (SELECT campo0 FROM Bajas)");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(found(), "00001/001");
    rs->FindNext("campo0 IN (SELECT campo0 FROM Bajas)");
    EXPECT_EQ(found(), "00001/002");
    // A name the subquery's tables lack is the recordset's field: campo4 of the record tested.
    rs->FindFirst("EXISTS (SELECT * FROM Bajas WHERE Bajas.campo0 = campo4)");
    EXPECT_EQ(found(), "00002/001");

    rs->setFilter("campo0 NOT IN (SELECT campo0 FROM Bajas)");
    EXPECT_EQ(column(*rs->OpenRecordset(), 0), QStringList({"00002", "00003"}));
    rs->setFilter({});
    rs->setSort("(SELECT count(*) FROM Bajas WHERE Bajas.campo0 = campo4) DESC, campo0");
    EXPECT_EQ(column(*rs->OpenRecordset(), 0), QStringList({"00002", "00003", "00001", "00001"}));

    EXPECT_EQ(testkit::raisedError([&] { rs->FindFirst("campo0 IN (SELECT campo0 FROM Nada)"); }), 3078);
    EXPECT_EQ(testkit::raisedError([&] { rs->FindFirst("campo0 IN (SELECT nocampo FROM Bajas)"); }), 3070);
}

TEST_F(Dynaset, WritesBackToItsTableAndSeesOtherWrites) {
    auto rs = db->OpenRecordset(
        "SELECT campo0, campo1, campo4 FROM Listados WHERE campo4 = '00002' ORDER BY campo1");
    ASSERT_TRUE(rs->Updatable());
    rs->Edit();
    rs->setValue("campo4", "00009");
    rs->Update();
    auto table = db->OpenRecordset("Listados");
    table->setIndex("ICampo0_1");
    table->Seek("=", "00001", "001");
    EXPECT_EQ(table->value(4).toString(), "00009");

    table->Edit();
    table->setValue(4, "00007");
    table->Update();
    EXPECT_EQ(rs->value(2).toString(), "00007") << "a dynaset reads a record again after another write";

    rs->AddNew();
    rs->setValue(0, "00008");
    rs->setValue(1, "001");
    rs->Update();
    rs->MoveLast();
    EXPECT_EQ(rs->value(0).toString(), "00008") << "additions join the dynaset at its end";
    EXPECT_EQ(table->RecordCount(), 5);

    rs->MoveFirst();
    rs->Delete();
    EXPECT_EQ(testkit::raisedError([&] { rs->value(0); }), 3167);
    table->Seek("=", "00001", "001");
    EXPECT_TRUE(table->NoMatch());
    table->Seek("=", "00001", "002");
    table->Delete();
    rs->MoveFirst();
    EXPECT_EQ(testkit::raisedError([&] { rs->value(0); }), 3167)
        << "a record deleted elsewhere reads as deleted";
}

TEST_F(Dynaset, SnapshotsJoinsAndAggregatesAreReadOnly) {
    const char* readOnly[] = {
        "SELECT campo0 FROM Listados", "SELECT campo4, count(*) FROM Listados GROUP BY campo4",
        "SELECT DISTINCT campo4 FROM Listados",
        "SELECT a.campo0 FROM Listados AS a INNER JOIN Listados AS b ON a.campo0 = b.campo0"};
    for (std::size_t i = 0; i < std::size(readOnly); ++i) {
        auto rs = db->OpenRecordset(readOnly[i], i == 0 ? dao::dbOpenSnapshot : dao::dbOpenDynaset);
        EXPECT_FALSE(rs->Updatable()) << readOnly[i];
        EXPECT_EQ(testkit::raisedError([&] { rs->Edit(); }), 3027) << readOnly[i];
        EXPECT_EQ(testkit::raisedError([&] { rs->AddNew(); }), 3027) << readOnly[i];
    }
    auto expression = db->OpenRecordset("SELECT campo0, campo1 & campo2 AS clave FROM Listados");
    expression->Edit();
    EXPECT_EQ(testkit::raisedError([&] { expression->setValue("clave", "x"); }), 3164);
}

// A lookup lays its columns out by the fields' sizes, grouped query or not.
TEST_F(Dynaset, ColumnsReadFromTheTableKeepItsFieldSizes) {
    const struct {
        const char* sql;
        std::vector<int> sizes;
    } cases[] = {
        {"SELECT campo0, campo1 FROM Listados", {5, 3}},
        {"SELECT campo0, campo1 FROM Listados GROUP BY campo0, campo1", {5, 3}},
        {"SELECT DISTINCT campo4 FROM Listados", {5}},
        {"SELECT campo4, count(*) AS n FROM Listados GROUP BY campo4", {5, 0}},
    };
    for (const auto& c : cases) {
        auto rs = db->OpenRecordset(c.sql, dao::dbOpenSnapshot);
        std::vector<int> sizes;
        for (int i = 0; i < rs->Fields().Count(); ++i) sizes.push_back(rs->Fields()(i).Size());
        EXPECT_EQ(sizes, c.sizes) << c.sql;
    }
}

// The same statement is opened again and again with other values: an expression's type is that of its
// first value in each opening, text when there is none.
TEST_F(Dynaset, AnExpressionTakesTheTypeOfItsFirstValueInEachOpening) {
    const QString sql = "SELECT campo0, ? AS valor FROM Listados WHERE campo0 >= ? ORDER BY campo0";
    const struct {
        rt::Variant valor;
        QString desde;
        int type;
    } cases[] = {
        {rt::Variant(std::int32_t(5)), "00001", dao::dbLong},
        {rt::Variant("cinco"), "00001", dao::dbText},
        {rt::Variant(std::int32_t(5)), "99999", dao::dbText},
        {rt::Variant(2.5), "00001", dao::dbDouble},
    };
    for (const auto& c : cases) {
        auto rs = db->OpenRecordset(sql, dao::dbOpenSnapshot, {c.valor, c.desde});
        const std::string caso = (c.valor.toString() + " " + c.desde).toStdString();
        EXPECT_EQ(rs->Fields()(0).Size(), 5) << caso;
        EXPECT_EQ(rs->Fields()(1).Type(), c.type) << caso;
    }
}

TEST_F(Dynaset, BookmarksClonesAndPositions) {
    auto rs = db->OpenRecordset("SELECT * FROM Listados ORDER BY campo0 DESC, campo1 DESC");
    EXPECT_EQ(rs->RecordCount(), 4);
    rs->MoveNext();
    const auto mark = rs->Bookmark();
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    auto clone = rs->Clone();
    clone->setBookmark(mark);
    EXPECT_EQ(clone->value(0).toString(), "00002");
    clone->MoveLast();
    EXPECT_EQ(rs->value(0).toString(), "00002");
    rs->Move(2);
    EXPECT_EQ(rs->value(1).toString(), "001");
    EXPECT_EQ(rs->value(0).toString(), "00001");
    rs->Move(5);
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(testkit::raisedError([&] { db->OpenRecordset("SELECT * FROM Listados")->setBookmark(mark); }),
              3159);
}

} // namespace
