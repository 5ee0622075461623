#include "fixture.h"

#include "platform/dao/collation.h"

#include "testkit/locking_process.h"

#include <QFile>
#include <QSysInfo>
#include <functional>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using namespace dao_test;

// The text of the error that `action` raises.
template <class Action> QString raisedText(Action&& action) {
    try {
        action();
    } catch (const rt::Error& error) {
        return error.description();
    }
    return {};
}

class Engine : public DaoTest {
protected:
    void SetUp() override {
        a = create("A.MDB");
        b = create("B.MDB");
        buildTable(*a, "T", {"5"});
        buildTable(*b, "T", {"5"});
    }
    long count(dao::Database& db) { return db.TableDefs()("T")->RecordCount(); }

    std::shared_ptr<dao::Database> a, b;
};

TEST_F(Engine, EveryHandleOnAFileSeesEveryWriteAtOnce) {
    auto second = dao::DBEngine::OpenDatabase(path("a.mdb"));
    auto rs = second->OpenRecordset("T");
    a->Execute("INSERT INTO T (campo0) VALUES ('x')");
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->MoveFirst();
    EXPECT_EQ(rs->value(0).toString(), "x");
}

// What a table recordset read (its count, the record a seek or a move to the first record found) stands
// only until a write: this process's, through any handle, or another process's.
TEST_F(Engine, WhatATableRecordsetReadFollowsEveryWrite) {
    buildTable(*a, "K", {"5", "5"}, {{"ICampo0", {"campo0"}, true}});
    auto rs = a->OpenRecordset("K");
    rs->setIndex("ICampo0");
    EXPECT_EQ(rs->RecordCount(), 0);
    addRow(*rs, {"b", "1"});
    EXPECT_EQ(rs->RecordCount(), 1);
    a->Execute("INSERT INTO K (campo0, campo1) VALUES ('c', '1')");
    EXPECT_EQ(rs->RecordCount(), 2);
    auto found = [&](const char* key) {
        rs->Seek("=", key);
        return rs->NoMatch() ? QStringLiteral("-") : rs->value(1).toString();
    };
    auto first = [&] {
        rs->setIndex("ICampo0");
        return rs->value(0).toString();
    };
    EXPECT_EQ(found("b"), "1");
    EXPECT_EQ(first(), "b");

    auto otherProcess = [&](const char* sql) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path("A.MDB").toUtf8().constData(), &other), SQLITE_OK);
        dao::detail::registerCollation(other);
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    };
    otherProcess("UPDATE K SET campo1 = '2'; INSERT INTO K VALUES ('a', '1')");
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(found("b"), "2");
    EXPECT_EQ(first(), "a");

    a->Execute("UPDATE K SET campo1 = '3' WHERE campo0 = 'b'");
    EXPECT_EQ(found("b"), "3");
    auto& ws = dao::DBEngine::Workspaces(0);
    ws.BeginTrans();
    a->Execute("DELETE FROM K WHERE campo0 <> 'c'");
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(found("b"), "-");
    EXPECT_EQ(first(), "c");
    ws.Rollback();
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(found("b"), "3");
    EXPECT_EQ(first(), "a");

    // A transaction that has read nothing yet holds no lock: another process's write still shows.
    ws.BeginTrans();
    otherProcess("UPDATE K SET campo1 = '4' WHERE campo0 = 'b'");
    EXPECT_EQ(found("b"), "4");
    ws.CommitTrans();
}

TEST_F(Engine, TransactionsSpanEveryOpenDatabase) {
    auto& ws = dao::DBEngine::Workspaces(0);
    ws.BeginTrans();
    a->Execute("INSERT INTO T (campo0) VALUES ('a')");
    addRow(*b->OpenRecordset("T"), {"b"});
    ws.Rollback();
    EXPECT_EQ(count(*a), 0);
    EXPECT_EQ(count(*b), 0);

    ws.BeginTrans();
    a->Execute("INSERT INTO T (campo0) VALUES ('a')");
    ws.BeginTrans();
    b->Execute("INSERT INTO T (campo0) VALUES ('b')");
    ws.Rollback();
    ws.CommitTrans();
    EXPECT_EQ(count(*a), 1);
    EXPECT_EQ(count(*b), 0);
    EXPECT_EQ(testkit::raisedError([&] { ws.CommitTrans(); }), 3034);

    // A table made inside a nested level goes with it.
    ws.BeginTrans();
    ws.BeginTrans();
    buildTable(*b, "U", {"5"});
    ws.Rollback();
    ws.CommitTrans();
    EXPECT_EQ(testkit::raisedError([&] { b->OpenRecordset("U"); }), 3011);

    // A database opened inside a transaction joins it.
    a->Close();
    a.reset();
    ws.BeginTrans();
    auto late = dao::DBEngine::OpenDatabase(path("A.MDB"));
    late->Execute("DELETE * FROM T");
    ws.Rollback();
    EXPECT_EQ(count(*late), 1);
    EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::Workspaces(1); }), 3265);
}

// A file let go inside a transaction after reads only is taken again inside it and joins it; one let go after
// writes closes, which undoes them, so no commit of the levels that held them reports success: it is
// refused naming the file, whatever else the transaction wrote, until those levels are rolled back.
TEST_F(Engine, AFileLetGoInsideATransactionUndoesItsWritesAndRefusesTheCommit) {
    auto& ws = dao::DBEngine::Workspaces(0);
    ws.BeginTrans();
    EXPECT_EQ(count(*b), 0);
    b.reset();
    b = dao::DBEngine::OpenDatabase(path("B.MDB"));
    b->Execute("INSERT INTO T (campo0) VALUES ('b')");
    ws.Rollback();
    EXPECT_EQ(count(*b), 0);

    auto reopenedA = [&] { return count(*dao::DBEngine::OpenDatabase(path("A.MDB"))); };
    ws.BeginTrans();
    a->Execute("INSERT INTO T (campo0) VALUES ('a')");
    a.reset();
    b->Execute("INSERT INTO T (campo0) VALUES ('b')");
    const QString refused = raisedText([&] { ws.CommitTrans(); });
    EXPECT_TRUE(refused.contains("A.MDB") && !refused.contains("B.MDB")) << refused.toStdString();
    EXPECT_RAISES(ws.CommitTrans(), 3246);
    ws.Rollback();
    EXPECT_EQ(count(*b), 0);
    EXPECT_EQ(reopenedA(), 0);

    // Lost in a nested level: its commit is refused; rolled back, the outer level lost nothing and commits.
    ws.BeginTrans();
    b->Execute("INSERT INTO T (campo0) VALUES ('b')");
    ws.BeginTrans();
    dao::DBEngine::OpenDatabase(path("A.MDB"))->Execute("INSERT INTO T (campo0) VALUES ('a')");
    EXPECT_RAISES(ws.CommitTrans(), 3246);
    ws.Rollback();
    ws.CommitTrans();
    EXPECT_EQ(count(*b), 1);
    EXPECT_EQ(reopenedA(), 0);
}

// A database is read and written where it is, as record files are: every way of reaching a file refuses a
// link in its place, naming it, and what the link points to stays as it was.
TEST_F(Engine, ADatabaseIsNeverOpenedThroughALink) {
    a->Execute("INSERT INTO T (campo0) VALUES ('a')");
    a->Close();
    ASSERT_TRUE(QFile::link(path("A.MDB"), path("ENLACE.MDB")));
    ASSERT_TRUE(QFile::link(path("NADA.MDB"), path("SUELTO.MDB")));
    const struct {
        const char* what;
        std::function<void()> reach;
        const char* named;
    } cases[] = {
        {"open", [&] { dao::DBEngine::OpenDatabase(path("ENLACE.MDB")); }, "ENLACE.MDB"},
        {"open in another case", [&] { dao::DBEngine::OpenDatabase(path("enlace.mdb")); }, "ENLACE.MDB"},
        {"check", [&] { dao::DBEngine::CheckDatabase(path("ENLACE.MDB")); }, "ENLACE.MDB"},
        {"repair", [&] { dao::DBEngine::RepairDatabase(path("ENLACE.MDB")); }, "ENLACE.MDB"},
        {"compact from", [&] { dao::DBEngine::CompactDatabase(path("ENLACE.MDB"), path("C.MDB")); },
         "ENLACE.MDB"},
        {"compact into", [&] { dao::DBEngine::CompactDatabase(path("B.MDB"), path("SUELTO.MDB")); },
         "SUELTO.MDB"},
        {"IN 'file'",
         [&] { b->OpenRecordset("SELECT * FROM T IN '" + path("ENLACE.MDB") + "'", dao::dbOpenSnapshot); },
         "ENLACE.MDB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_RAISES(c.reach(), 75);
        const QString refused = raisedText(c.reach);
        EXPECT_TRUE(refused.contains(c.named) && refused.contains("enlace simbólico"))
            << refused.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("NADA.MDB")));
    EXPECT_FALSE(QFile::exists(path("C.MDB")));
    auto reopened = dao::DBEngine::OpenDatabase(path("A.MDB"));
    EXPECT_EQ(column(*reopened->OpenRecordset("T"), 0), QStringList{"a"});
}

TEST_F(Engine, ALockedDatabaseFailsAfterTheTimeoutAsALockedRecord) {
    dao::DBEngine::SetLockTimeout(50);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("A.MDB").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(testkit::raisedError([&] { a->Execute("INSERT INTO T (campo0) VALUES ('x')"); }), 3260);
    EXPECT_EQ(testkit::raisedError([&] { a->OpenRecordset("T")->MoveFirst(); }), 3260);
    // A holder that no other process is: who it is stays unsaid.
    EXPECT_EQ(raisedText([&] { a->Execute("INSERT INTO T (campo0) VALUES ('x')"); }),
              "No se pudo actualizar; bloqueado actualmente por otro usuario.");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    dao::DBEngine::Idle(dao::dbFreeLocks);
    a->Execute("INSERT INTO T (campo0) VALUES ('x')");
    EXPECT_EQ(count(*a), 1);
    dao::DBEngine::SetLockTimeout(5000);
}

// The refusal names the user and the machine of the process that holds the file: a writer, or a reader that
// keeps a write from committing.
TEST_F(Engine, ALockedDatabaseNamesWhoHoldsIt) {
    dao::DBEngine::SetLockTimeout(50);
    const QString named = rt::errorText(
        3260, {QString::fromLocal8Bit(getpwuid(geteuid())->pw_name), QSysInfo::machineHostName()});
    for (const char* begin :
         {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE", "BEGIN; SELECT count(*) FROM sqlite_schema"}) {
        testkit::LockingProcess other(path("A.MDB"), begin);
        EXPECT_EQ(raisedText([&] { a->Execute("INSERT INTO T (campo0) VALUES ('x')"); }), named) << begin;
    }
    dao::DBEngine::SetLockTimeout(5000);
    a->Execute("INSERT INTO T (campo0) VALUES ('x')");
    EXPECT_EQ(count(*a), 1);
}

TEST_F(Engine, RepairAndCompactionKeepTheData) {
    addRow(*a->OpenRecordset("T"), {"uno"});
    a->Execute("DELETE * FROM T WHERE campo0 = 'nada'");
    dao::DBEngine::RepairDatabase(path("A.MDB"));
    EXPECT_EQ(count(*a), 1);
    dao::DBEngine::CompactDatabase(path("A.MDB"), path("C.MDB"));
    auto c = dao::DBEngine::OpenDatabase(path("c.mdb"));
    EXPECT_EQ(count(*c), 1);
    EXPECT_EQ(c->TableDefs()("T")->Fields()(0).Size(), 5) << "the catalog goes with the data";
    EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::CompactDatabase(path("A.MDB"), path("C.MDB")); }),
              3204);
    EXPECT_EQ(
        testkit::raisedError([&] { dao::DBEngine::CompactDatabase(path("A.MDB"), path("none/C.MDB")); }),
        3044);
    EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::RepairDatabase(path("NADA.MDB")); }), 3024);
}

TEST_F(Engine, CheckAndRepairRefuseAFileBeyondRepair) {
    dao::DBEngine::CheckDatabase(path("A.MDB"));
    a->Close();
    b->Close();
    a.reset();
    b.reset();
    // The definitions of its tables spoilt, its header kept.
    QFile file(path("A.MDB"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(100);
    file.write(QByteArray(4096 - 100, '\xff'));
    file.close();
    const int checked = testkit::raisedError([&] { dao::DBEngine::CheckDatabase(path("A.MDB")); });
    EXPECT_TRUE(checked == 3049 || checked == 3343) << checked;
    EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::RepairDatabase(path("A.MDB")); }), 3049);
}

} // namespace
