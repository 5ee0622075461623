#include "fixture.h"

#include "platform/dao/read_group.h"

#include <sqlite3.h>

namespace {

using namespace dao_test;

// Reads grouped under one read lock of each file, which writes, transactions and attachments let go first.
class ReadGroups : public DaoTest {
protected:
    void SetUp() override {
        db = create("A.MDB");
        buildTable(*db, "T", {"5"});
        db->Execute("INSERT INTO T (campo0) VALUES ('x')");
        ASSERT_EQ(sqlite3_open(path("A.MDB").toUtf8().constData(), &other), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(other); }

    // Whether another process could write to the file now, without waiting for a lock.
    bool otherWrites() {
        return sqlite3_exec(other, "INSERT INTO T (campo0) VALUES ('o')", nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    }
    // Rows another process sees.
    int otherCount() {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(other, "SELECT count(*) FROM T", -1, &count, nullptr);
        sqlite3_step(count);
        const int rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        return rows;
    }
    QStringList rows() { return column(*db->OpenRecordset("T"), 0); }

    std::shared_ptr<dao::Database> db;
    sqlite3* other = nullptr;
};

TEST_F(ReadGroups, HoldTheFilesReadLockFromTheFirstReadUntilTheGroupEnds) {
    {
        const dao::ReadGroup group;
        EXPECT_TRUE(otherWrites()); // nothing read yet
        EXPECT_EQ(rows(), (QStringList{"x", "o"}));
        EXPECT_FALSE(otherWrites());
        {
            const dao::ReadGroup inner;
            EXPECT_EQ(rows(), (QStringList{"x", "o"}));
        }
        EXPECT_FALSE(otherWrites()); // the outermost group ends them
        dao::ReadGroup::releaseLocks();
        EXPECT_TRUE(otherWrites());
        EXPECT_EQ(rows(), (QStringList{"x", "o", "o"}));
        dao::DBEngine::Idle(dao::dbFreeLocks);
        EXPECT_TRUE(otherWrites());
        EXPECT_EQ(rows().size(), 4);
    }
    EXPECT_TRUE(otherWrites());
}

// A write inside a group lands at once, as outside one, whether on its own or in a transaction of the
// workspace; the reads after it group again.
TEST_F(ReadGroups, WritesInsideAGroupRunAsOutsideOne) {
    const dao::ReadGroup group;
    ASSERT_EQ(rows(), QStringList{"x"});
    db->Execute("INSERT INTO T (campo0) VALUES ('y')");
    EXPECT_EQ(otherCount(), 2);
    EXPECT_TRUE(otherWrites());

    auto& workspace = dao::DBEngine::Workspaces(0);
    ASSERT_EQ(rows().size(), 3);
    workspace.BeginTrans();
    db->Execute("INSERT INTO T (campo0) VALUES ('z')");
    workspace.Rollback();
    ASSERT_EQ(rows().size(), 3);
    workspace.BeginTrans();
    db->Execute("INSERT INTO T (campo0) VALUES ('z')");
    workspace.CommitTrans();
    EXPECT_EQ(otherCount(), 4);

    ASSERT_EQ(rows().size(), 4);
    const auto table = db->TableDefs()("T");
    table->Fields().Append(table->CreateField("campo1", dao::dbText, 3));
    sqlite3_stmt* added = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(other, "SELECT campo1 FROM T", -1, &added, nullptr), SQLITE_OK);
    sqlite3_finalize(added);
    EXPECT_EQ(db->TableDefs()("T")->Fields().Count(), 2);
}

TEST_F(ReadGroups, ReadAnotherFileThroughAnAttachment) {
    auto b = create("B.MDB");
    buildTable(*b, "U", {"5"});
    b->Execute("INSERT INTO U (campo0) VALUES ('b')");
    const dao::ReadGroup group;
    ASSERT_EQ(rows(), QStringList{"x"});
    const auto attached =
        db->OpenRecordset("SELECT campo0 FROM U IN '" + path("B.MDB") + "'", dao::dbOpenSnapshot);
    EXPECT_EQ(column(*attached, 0), QStringList{"b"});
}

} // namespace
