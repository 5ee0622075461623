#include "fixture.h"

#include "platform/dao/collation.h"
#include "platform/dao/read_group.h"
#include "platform/dao/super_journals.h"
#include "platform/dao/transaction.h"
#include "testkit/failing_disk.h"
#include "testkit/locking_process.h"

#include <QFile>
#include <sqlite3.h>

namespace {

using namespace dao_test;

// A disk's faults, each with the error that says so.
struct Fault {
    int code;
    int error;
};
const Fault Faults[] = {{SQLITE_FULL, 61}, {SQLITE_IOERR_WRITE, 3043}};

// Each group's rows fill about a page of their own, so that each group's first change writes to the disk.
const QStringList Groups = {"a", "b", "c", "d", "z"};

// What stands on disk, read by a connection of its own as another process would read it: for each group
// "g=" followed by what its rows were marked with; a group marked in part shows twice.
QStringList onDisk(const QString& file) {
    sqlite3* db = nullptr;
    QStringList marks;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        dao::detail::registerCollation(db);
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT DISTINCT substr(campo0, 1, 1) || '=' || ifnull(campo1, '') FROM T ORDER BY 1", -1,
            &read, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW)
            marks << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        sqlite3_finalize(read);
    }
    sqlite3_close(db);
    return marks;
}

// A transaction that writes in two files: SQLite commits each file by itself, so a failure between the two
// commits would keep the first file's writes without the second's. Its commit is refused, naming both files,
// before either commits, whichever write of the disk fails; the rollback leaves both as they were, and a
// transaction of one file commits.
TEST_F(DaoTest, ATransactionOverTwoFilesCommitsNeither) {
    testkit::FailingDisk disk;
    auto a = create("A.MDB");
    auto b = create("B.MDB");
    buildTable(*a, "T", {"200", "1"});
    buildTable(*b, "T", {"200", "1"});
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        disk.failWrite(nth, SQLITE_IOERR_WRITE);
        QString raised;
        try {
            dao::inTransaction([&] {
                a->Execute("INSERT INTO T (campo0) VALUES ('a')");
                b->Execute("INSERT INTO T (campo0) VALUES ('b')");
            });
        } catch (const rt::Error& error) {
            raised = QString::number(error.number()) + ' ' + error.description();
        }
        const bool failed = disk.failed();
        disk.failWrite(0, SQLITE_OK);
        EXPECT_EQ(onDisk(path("A.MDB")), QStringList()) << raised.toStdString();
        EXPECT_EQ(onDisk(path("B.MDB")), QStringList()) << raised.toStdString();
        a->Execute("DELETE * FROM T");
        b->Execute("DELETE * FROM T");
        if (failed) continue;
        EXPECT_TRUE(raised.startsWith("3246 ") && raised.contains("A.MDB, B.MDB")) << raised.toStdString();
        break;
    }
    dao::inTransaction([&] { a->Execute("INSERT INTO T (campo0) VALUES ('a')"); });
    EXPECT_EQ(onDisk(path("A.MDB")), QStringList{"a="});
}

// A table of file B opened through file A's connection, B attached to it: one transaction that writes a
// row in each commits both files as one, whichever write of the disk fails (the second file's commit
// included): both rows old, with the failure raised, or both new. A read through B's own connection inside
// the transaction does not keep the commit waiting, and B's own recordset then shows what B holds.
TEST_F(DaoTest, ATableOpenedThroughAnotherFileCommitsWithIt) {
    testkit::FailingDisk disk;
    dao::DBEngine::SetLockTimeout(100);
    std::shared_ptr<dao::Recordset> tables[2];
    const QString files[] = {"A.MDB", "B.MDB"}, keys[] = {"a", "b"};
    for (int i = 0; i < 2; ++i) {
        auto db = create(files[i]);
        buildTable(*db, "T", {"200", "10"}, {{"Icampo0", {"campo0"}, true}});
        tables[i] = db->OpenRecordset("T");
        tables[i]->setIndex("Icampo0");
        addRow(*tables[i], {keys[i], "0"});
    }
    dao::Recordset &a = *tables[0], &b = *tables[1];
    QString stored = "0";
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        b.Seek("=", "b");
        ASSERT_EQ(b.value(1).toString(), stored);
        const auto through = b.OpenThrough(a);
        disk.failWrite(nth, SQLITE_IOERR_WRITE);
        const QString mark = QString::number(nth);
        QString raised;
        try {
            dao::inTransaction([&] {
                for (dao::Recordset* table : {&a, &b, through.get()})
                    table->Seek("=", table == &a ? "a" : "b");
                a.Edit();
                a.setValue(1, mark);
                a.Update();
                through->Edit();
                through->setValue(1, mark);
                through->Update();
            });
        } catch (const rt::Error& error) {
            raised = QString::number(error.number()) + ' ' + error.description();
        }
        const bool failed = disk.failed();
        disk.failWrite(0, SQLITE_OK);
        if (!failed) {
            EXPECT_EQ(raised, "");
            stored = mark;
        } else {
            EXPECT_NE(raised, "");
        }
        EXPECT_EQ(onDisk(path("A.MDB")), QStringList{"a=" + stored}) << raised.toStdString();
        EXPECT_EQ(onDisk(path("B.MDB")), QStringList{"b=" + stored}) << raised.toStdString();
        EXPECT_EQ(b.value(1).toString(), stored);
        if (!failed) break;
    }
    dao::DBEngine::SetLockTimeout(5000);
}

// A write through a file attached lets go of the read lock that a read group holds on that file through its
// own connection, as a write through a file's own connection does.
TEST_F(DaoTest, AWriteThroughAnAttachedFileEndsTheReadGroupsHoldOnIt) {
    auto a = create("A.MDB");
    auto b = create("B.MDB");
    buildTable(*a, "T", {"200", "10"});
    buildTable(*b, "T", {"200", "10"});
    const auto own = b->OpenRecordset("T");
    const auto through = own->OpenThrough(*a->OpenRecordset("T"));
    dao::DBEngine::SetLockTimeout(100);
    {
        dao::ReadGroup group;
        EXPECT_EQ(own->RecordCount(), 0);
        addRow(*through, {"b", "1"});
    }
    dao::DBEngine::SetLockTimeout(5000);
    EXPECT_EQ(onDisk(path("B.MDB")), QStringList{"b=1"});
    EXPECT_EQ(own->RecordCount(), 1);
}

// What a commit over two files that stopped before its journals named its super-journal leaves: the sweep
// removes the super-journal, but not while another connection is writing a file it names.
TEST_F(DaoTest, TheSweepRemovesTheSuperJournalsNoCommitNeeds) {
    create("A.MDB");
    create("B.MDB");
    const QString super = path("A.MDB-mj0123456AB");
    QFile file(super);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QFile::encodeName(path("A.MDB-journal")) + '\0' + QFile::encodeName(path("B.MDB-journal")) +
               '\0');
    file.close();
    {
        const testkit::LockingProcess writer(path("B.MDB"), "BEGIN IMMEDIATE");
        EXPECT_EQ(dao::removeAbandonedSuperJournals(dir.path()).removed, QStringList());
        EXPECT_TRUE(QFile::exists(super));
    }
    EXPECT_EQ(dao::removeAbandonedSuperJournals(dir.path()).removed, QStringList{"A.MDB-mj0123456AB"});
    EXPECT_FALSE(QFile::exists(super));
}

// A run of the payroll's shape: an outer level that marks group a, each of groups b to d marked in a level
// of its own, the run stopping at the first failure and committing what it did; then, in the same session,
// one more save that marks group z. Whichever write of it fails, the failure is shown as the disk's fault
// (never as a statement the engine wrote), the workspace leaves every level, and the disk holds the groups
// of a run whose commit succeeded, whole, and the later save, always.
TEST_F(DaoTest, AFailedWriteLosesNoLaterSave) {
    for (const Fault fault : Faults) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(testing::Message() << "error " << fault.error << ", write " << nth);
            testkit::FailingDisk disk;
            const QString file = path(QStringLiteral("R%1_%2.MDB").arg(fault.error).arg(nth));
            auto db = dao::DBEngine::CreateDatabase(file);
            buildTable(*db, "T", {"200", "1"});
            dao::inTransaction([&] {
                for (const QString& group : Groups)
                    for (int row = 0; row < 20; ++row)
                        db->Execute(QStringLiteral("INSERT INTO T (campo0) VALUES ('%1%2')")
                                        .arg(group, QString(199, QChar('0' + row % 10))));
            });
            auto mark = [&](const QString& group) {
                db->Execute(QStringLiteral("UPDATE T SET campo1 = '%1' WHERE campo0 LIKE '%1*'").arg(group));
            };
            auto& ws = dao::DBEngine::Workspaces(0);
            disk.failWrite(nth, fault.code);

            QStringList saved;
            QList<int> errors;
            ws.BeginTrans();
            try {
                mark("a");
                saved << "a";
                for (const char* group : {"b", "c", "d"}) {
                    dao::inTransaction([&] { mark(group); });
                    saved << group;
                }
                ws.CommitTrans();
            } catch (const rt::Error& error) {
                try {
                    ws.CommitTrans();
                } catch (const rt::Error& commit) {
                    errors << commit.number();
                    ws.Rollback();
                    saved.clear();
                }
            }
            const bool failed = disk.failed();
            disk.failWrite(0, SQLITE_OK);
            dao::inTransaction([&] { mark("z"); });
            saved << "z";

            for (int error : errors) EXPECT_EQ(error, fault.error);
            EXPECT_RAISES(ws.CommitTrans(), 3034);
            QStringList expected;
            for (const QString& group : Groups)
                expected << group + '=' + (saved.contains(group) ? group : "");
            EXPECT_EQ(onDisk(file), expected);
            db->Close();
            if (!failed) break;
        }
    }
}

} // namespace

// A file left by a crash in the middle of a commit is put right when it is next opened; a disk that fails
// that repair is the disk's fault, not a file that is no database of ours.
TEST_F(DaoTest, AFileTheDiskFailsToPutRightIsTheDisksFault) {
    testkit::FailingDisk disk;
    const QString file = path("A.MDB");
    {
        auto db = dao::DBEngine::CreateDatabase(file);
        buildTable(*db, "T", {"200"});
        dao::inTransaction([&] {
            for (int row = 0; row < 200; ++row)
                db->Execute(QStringLiteral("INSERT INTO T (campo0) VALUES ('%1')").arg(QString(200, 'a')));
        });
    }
    // A crash image: the file written in part, and beside it the journal that undoes that part.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &writer), SQLITE_OK);
    dao::detail::registerCollation(writer);
    ASSERT_EQ(sqlite3_exec(writer, "PRAGMA cache_size = 1; BEGIN; UPDATE T SET campo0 = 'b'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::copy(file, path("B.MDB")));
    ASSERT_TRUE(QFile::copy(file + "-journal", path("B.MDB-journal")));
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);

    for (const Fault fault : Faults) {
        disk.failWrite(1, fault.code);
        EXPECT_RAISES(dao::DBEngine::OpenDatabase(path("B.MDB")), fault.error);
        EXPECT_TRUE(disk.failed());
    }
    disk.failWrite(0, SQLITE_OK);
    auto repaired = dao::DBEngine::OpenDatabase(path("B.MDB"));
    EXPECT_EQ(column(*repaired->OpenRecordset("SELECT DISTINCT campo0 FROM T"), 0),
              QStringList{QString(200, 'a')});
}

// A change of a table's definition that meets the fault says so.
TEST_F(DaoTest, ATableDefinitionThatMeetsAFaultSaysSo) {
    for (const Fault fault : Faults) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(testing::Message() << "error " << fault.error << ", write " << nth);
            testkit::FailingDisk disk;
            auto db = create(QStringLiteral("D%1_%2.MDB").arg(fault.error).arg(nth));
            disk.failWrite(nth, fault.code);
            const int raised = testkit::raisedError([&] {
                buildTable(*db, "U", {"5"}, {{"ICampo0", {"campo0"}, true}});
            });
            const bool failed = disk.failed();
            disk.failWrite(0, SQLITE_OK);
            EXPECT_EQ(raised, failed ? fault.error : 0);
            if (!failed) break;
        }
    }
}
