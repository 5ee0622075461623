#include "fixture.h"

#include "platform/dao/read_ahead.h"

#include <QFile>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace dao_test;

// A file closed and opened again is read as it is then, whatever happened to it while no handle held it.
class Reopening : public DaoTest {
protected:
    std::shared_ptr<dao::Database> withRows(const QString& name, const QStringList& rows) {
        auto db = create(name);
        buildTable(*db, "T", {"5"});
        for (const QString& row : rows) db->Execute("INSERT INTO T (campo0) VALUES ('" + row + "')");
        return db;
    }
    QStringList rowsOf(const QString& name) {
        auto db = dao::DBEngine::OpenDatabase(path(name));
        return column(*db->OpenRecordset("T"), 0);
    }
    // Another process puts `from` in the place of `to`, or removes `to`.
    static void replaceByAnotherProcess(const QString& from, const QString& to, bool removed) {
        const QByteArray source = from.toLocal8Bit(), target = to.toLocal8Bit();
        const pid_t other = ::fork();
        ASSERT_GE(other, 0);
        if (other == 0)
            ::_exit((removed ? std::remove(target.constData()) : std::rename(source, target)) == 0 ? 0 : 1);
        int status = 0;
        ASSERT_EQ(::waitpid(other, &status, 0), other);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

TEST_F(Reopening, SeesWhatAnotherProcessWroteMeanwhile) {
    withRows("A.MDB", {"x"})->Close();
    ASSERT_EQ(rowsOf("A.MDB"), QStringList{"x"});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("A.MDB").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO T (campo0) VALUES ('y'); ALTER TABLE T ADD COLUMN campo1 TEXT",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(rowsOf("A.MDB"), (QStringList{"x", "y"}));
    EXPECT_EQ(dao::DBEngine::OpenDatabase(path("A.MDB"))->TableDefs()("T")->Fields().Count(), 2);
}

// A change of one table's definition made here reads that table again and keeps the others as read, unless
// another process changed any of them in between.
TEST_F(Reopening, AChangeOfOneTableMadeHereKeepsWhatAnotherProcessChanged) {
    auto db = withRows("A.MDB", {"x"});
    buildTable(*db, "U", {"5"});
    ASSERT_EQ(db->TableDefs()("U")->Fields().Count(), 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("A.MDB").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE U ADD COLUMN campo1 TEXT", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    const auto t = db->TableDefs()("T");
    t->Fields().Append(t->CreateField("campo1", dao::dbText, 3));
    EXPECT_EQ(db->TableDefs()("T")->Fields()(1).Size(), 3);
    EXPECT_EQ(db->TableDefs()("U")->Fields().Count(), 2);
    buildTable(*db, "V", {"5"});
    EXPECT_EQ(db->TableDefs().Count(), 3);
    EXPECT_EQ(db->TableDefs()("U")->Fields().Count(), 2);
}

// Whether the file was put in place of the database while it was closed or while a handle still held it.
TEST_F(Reopening, ReadsTheFilePutInItsPlace) {
    for (const bool whileOpen : {false, true}) {
        auto a = withRows("A.MDB", {"a"});
        withRows("B.MDB", {"b1", "b2"})->Close();
        ASSERT_EQ(rowsOf("A.MDB"), QStringList{"a"});
        if (!whileOpen) a->Close();
        ASSERT_EQ(
            std::rename(path("B.MDB").toLocal8Bit().constData(), path("A.MDB").toLocal8Bit().constData()), 0);
        a.reset();
        EXPECT_EQ(rowsOf("A.MDB"), (QStringList{"b1", "b2"})) << whileOpen;
        ASSERT_TRUE(QFile::remove(path("A.MDB")));
    }
}

// A file read ahead is opened as it is when opened: written meanwhile, or another file put in its place.
TEST_F(Reopening, AFileReadAheadIsReadAsItIsWhenOpened) {
    withRows("A.MDB", {"a"})->Close();
    dao::ReadAhead written(path("A.MDB"), {{"T", ""}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("A.MDB").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO T (campo0) VALUES ('y')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    written.keep();
    EXPECT_EQ(rowsOf("A.MDB"), (QStringList{"a", "y"}));

    withRows("B.MDB", {"b"})->Close();
    dao::ReadAhead replaced(path("B.MDB"), {{"T", ""}});
    withRows("C.MDB", {"c"})->Close();
    ASSERT_EQ(std::rename(path("C.MDB").toLocal8Bit().constData(), path("B.MDB").toLocal8Bit().constData()),
              0);
    replaced.keep();
    EXPECT_EQ(rowsOf("B.MDB"), QStringList{"c"});
}

// The rows of T as another process reads the file.
QStringList rowsOnDisk(const QString& file) {
    sqlite3* other = nullptr;
    QStringList rows;
    if (sqlite3_open_v2(file.toUtf8().constData(), &other, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(other, "SELECT campo0 FROM T ORDER BY rowid", -1, &read, nullptr);
        while (read && sqlite3_step(read) == SQLITE_ROW)
            rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        sqlite3_finalize(read);
    }
    sqlite3_close(other);
    return rows;
}

// A file replaced or removed while handles hold it is never handed out again: the next opening reads the
// file then in its place and its writes land there, and the handles that held the old file fail, naming it,
// whether the workspace closed it before it was replaced, a write through them found it gone or the next
// opening did.
TEST_F(Reopening, AFileReplacedWhileHeldIsNotUsedAfterwards) {
    const auto moveOver = [&](const char* from) {
        ASSERT_EQ(std::rename(path(from).toLocal8Bit().constData(), path("A.MDB").toLocal8Bit().constData()),
                  0);
    };
    const struct {
        const char* what;
        std::function<void()> replace;
    } cases[] = {
        {"another file put in its place",
         [&] {
             withRows("B.MDB", {"b"})->Close();
             moveOver("B.MDB");
         }},
        {"removed, then made again",
         [&] {
             ASSERT_TRUE(QFile::remove(path("A.MDB")));
             withRows("A.MDB", {"b"});
         }},
        {"closed by the workspace, then replaced",
         [&] {
             dao::DBEngine::Workspaces(0).CloseFile(path("a.mdb"));
             withRows("B.MDB", {"b"})->Close();
             moveOver("B.MDB");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        withRows("A.MDB", {"a"});
        auto held = dao::DBEngine::OpenDatabase(path("A.MDB"));
        auto rs = held->OpenRecordset("T");
        c.replace();
        for (const auto& use : std::initializer_list<std::function<void()>>{
                 [&] { held->Execute("INSERT INTO T (campo0) VALUES ('x')"); }, [&] { rs->MoveFirst(); }}) {
            try {
                use();
                ADD_FAILURE() << "the old file was used";
            } catch (const rt::Error& error) {
                EXPECT_EQ(error.number(), 3420);
                EXPECT_TRUE(error.description().contains("A.MDB")) << error.description().toStdString();
            }
        }
        auto fresh = dao::DBEngine::OpenDatabase(path("A.MDB"));
        EXPECT_EQ(column(*fresh->OpenRecordset("T"), 0), QStringList{"b"});
        fresh->Execute("INSERT INTO T (campo0) VALUES ('c')");
        EXPECT_EQ(rowsOnDisk(path("A.MDB")), (QStringList{"b", "c"}));
        rs->Close();
        held->Close();
        fresh->Close();
        ASSERT_TRUE(QFile::remove(path("A.MDB")));
    }
}

// A file that another process replaced or removed while handles here hold it: a read through them, the first
// use since as much as a write, fails naming the file instead of reading on from the old one; so does every
// use after it.
TEST_F(Reopening, AReadThroughAHandleOnAFileAnotherProcessReplacedIsRefused) {
    using Open = std::function<std::shared_ptr<dao::Recordset>(dao::Database&)>;
    const Open table = [](dao::Database& db) { return db.OpenRecordset("T"); };
    const auto query = [](int type) {
        return Open([type](dao::Database& db) { return db.OpenRecordset("SELECT campo0 FROM T", type); });
    };
    const struct {
        const char* what;
        Open open; // before the file is replaced, and moved to its first record
        std::function<void(dao::Database&, dao::Recordset&)> read;
    } reads[] = {
        {"the table recordset held: MoveNext", table, [](dao::Database&, dao::Recordset& rs) { rs.MoveNext(); }},
        {"the table recordset held: MoveLast", table, [](dao::Database&, dao::Recordset& rs) { rs.MoveLast(); }},
        {"the table recordset held: its value", table,
         [](dao::Database&, dao::Recordset& rs) { rs.value(0); }},
        {"a dynaset held: MoveNext", query(dao::dbOpenDynaset),
         [](dao::Database&, dao::Recordset& rs) { rs.MoveNext(); }},
        {"a dynaset held: MoveLast", query(dao::dbOpenDynaset),
         [](dao::Database&, dao::Recordset& rs) { rs.MoveLast(); }},
        {"a dynaset held: MoveFirst", query(dao::dbOpenDynaset),
         [](dao::Database&, dao::Recordset& rs) { rs.MoveFirst(); }},
        {"a dynaset held: FindFirst", query(dao::dbOpenDynaset),
         [](dao::Database&, dao::Recordset& rs) { rs.FindFirst("campo0 = 'c'"); }},
        {"a snapshot held: MoveNext", query(dao::dbOpenSnapshot),
         [](dao::Database&, dao::Recordset& rs) { rs.MoveNext(); }},
        {"a snapshot held: RecordCount", query(dao::dbOpenSnapshot),
         [](dao::Database&, dao::Recordset& rs) { rs.RecordCount(); }},
        {"a table opened", table,
         [](dao::Database& db, dao::Recordset&) { db.OpenRecordset("T")->MoveFirst(); }},
        {"a query", table,
         [](dao::Database& db, dao::Recordset&) {
             db.OpenRecordset("SELECT campo0 FROM T WHERE campo0 > ''", dao::dbOpenSnapshot);
         }},
    };
    for (const bool removed : {false, true})
        for (const auto& r : reads) {
            SCOPED_TRACE(std::string(r.what) + (removed ? ", removed" : ", replaced"));
            withRows("A.MDB", {"a", "b", "c"});
            auto held = dao::DBEngine::OpenDatabase(path("A.MDB"));
            auto rs = r.open(*held);
            rs->MoveFirst();
            withRows("B.MDB", {"x", "y", "z"})->Close();
            ASSERT_NO_FATAL_FAILURE(replaceByAnotherProcess(path("B.MDB"), path("A.MDB"), removed));
            for (int use = 0; use < 2; ++use) {
                try {
                    r.read(*held, *rs);
                    ADD_FAILURE() << "the old file was read";
                } catch (const rt::Error& error) {
                    EXPECT_EQ(error.number(), 3420);
                    EXPECT_TRUE(error.description().contains("A.MDB")) << error.description().toStdString();
                }
            }
            rs->Close();
            held->Close();
            QFile::remove(path("A.MDB"));
            QFile::remove(path("B.MDB"));
        }
}

// A file attached to another's connection that another process replaced or removed: a read through the
// attachment, by a recordset opened through it or by a new statement, fails naming that file instead of
// reading on from the old one (the mend: both read the old rows), and so does a write, which named the
// connection's own file. What was opened through the old file fails at every use; once nothing uses it, the
// next statement attaches the file that is there now.
TEST_F(Reopening, AReadThroughAnAttachedFileAnotherProcessReplacedIsRefused) {
    using Open = std::function<std::shared_ptr<dao::Recordset>(dao::Database & main, dao::Database & file)>;
    const auto in = [this] { return " IN '" + path("E.MDB") + "'"; };
    const Open through = [](dao::Database& main, dao::Database& file) {
        return file.OpenRecordset("T")->OpenThrough(*main.OpenRecordset("T"));
    };
    const auto query = [in](int type) {
        return Open([in, type](dao::Database& main, dao::Database&) {
            return main.OpenRecordset("SELECT campo0 FROM T" + in(), type);
        });
    };
    // A query through the file, closed: the file stays attached, unused.
    const Open attachedOnly = [in](dao::Database& main, dao::Database&) {
        main.OpenRecordset("SELECT campo0 FROM T" + in(), dao::dbOpenSnapshot)->Close();
        return main.OpenRecordset("T");
    };
    const struct {
        const char* what;
        Open open; // before the file is replaced, and moved to its first record
        std::function<void(dao::Database& main, dao::Recordset&)> use;
        bool again = false; // what it opened was let go: a second use attaches the file as it is now
        int rowsLeft = 3;   // in the file put in place
        bool inTransaction = false;
    } uses[] = {
        {"a table opened through it: MoveNext", through, [](auto&, dao::Recordset& rs) { rs.MoveNext(); }},
        {"a table opened through it: MoveLast", through, [](auto&, dao::Recordset& rs) { rs.MoveLast(); }},
        {"a table opened through it: its value", through, [](auto&, dao::Recordset& rs) { rs.value(0); }},
        {"a table opened through it: Seek", through,
         [](auto&, dao::Recordset& rs) {
             rs.setIndex("Icampo0");
             rs.Seek("=", "c");
         }},
        {"a table opened through it: a row added", through,
         [](auto&, dao::Recordset& rs) { addRow(rs, {"d"}); }},
        {"a table opened through it: its row changed", through,
         [](auto&, dao::Recordset& rs) {
             rs.Edit();
             rs.setValue(0, "q");
             rs.Update();
         }},
        // Read inside a transaction before the file was replaced: the engine finds it moved as it writes.
        {"a table opened through it, inside a transaction: its row changed",
         [through](dao::Database& main, dao::Database& file) {
             auto rs = through(main, file);
             dao::DBEngine::Workspaces(0).BeginTrans();
             return rs;
         },
         [](auto&, dao::Recordset& rs) {
             rs.Edit();
             rs.setValue(0, "q");
             rs.Update();
         },
         false, 3, true},
        {"a dynaset held: MoveNext", query(dao::dbOpenDynaset),
         [](auto&, dao::Recordset& rs) { rs.MoveNext(); }},
        {"a dynaset held: MoveLast", query(dao::dbOpenDynaset),
         [](auto&, dao::Recordset& rs) { rs.MoveLast(); }},
        {"a dynaset held: FindFirst", query(dao::dbOpenDynaset),
         [](auto&, dao::Recordset& rs) { rs.FindFirst("campo0 = 'c'"); }},
        {"a snapshot held: MoveNext", query(dao::dbOpenSnapshot),
         [](auto&, dao::Recordset& rs) { rs.MoveNext(); }},
        {"a snapshot held: RecordCount", query(dao::dbOpenSnapshot),
         [](auto&, dao::Recordset& rs) { rs.RecordCount(); }},
        {"a new query", attachedOnly,
         [in](dao::Database& main, dao::Recordset&) {
             main.OpenRecordset("SELECT campo0 FROM T" + in() + " WHERE campo0 > ''", dao::dbOpenSnapshot)
                 ->MoveLast();
         },
         true},
        {"a new statement that writes", attachedOnly,
         [in](dao::Database& main, dao::Recordset&) { main.Execute("DELETE * FROM T" + in()); }, true, 0},
    };
    for (const bool removed : {false, true})
        for (const auto& u : uses) {
            SCOPED_TRACE(std::string(u.what) + (removed ? ", removed" : ", replaced"));
            withRows("A.MDB", {"m"})->Close();
            {
                auto old = create("E.MDB");
                buildTable(*old, "T", {"5"}, {{"Icampo0", {"campo0"}, true}});
                for (const char* row : {"a", "b", "c"})
                    old->Execute(QStringLiteral("INSERT INTO T (campo0) VALUES ('%1')").arg(row));
            }
            withRows("B.MDB", {"x", "y", "z"})->Close();
            auto main = dao::DBEngine::OpenDatabase(path("A.MDB"));
            auto file = dao::DBEngine::OpenDatabase(path("E.MDB"));
            auto rs = u.open(*main, *file);
            rs->MoveFirst();
            ASSERT_NO_FATAL_FAILURE(replaceByAnotherProcess(path("B.MDB"), path("E.MDB"), removed));
            for (int use = 0; use < 2; ++use) {
                SCOPED_TRACE(use);
                try {
                    u.use(*main, *rs);
                    if (use == 0 || !u.again || removed) ADD_FAILURE() << "the old file was used";
                } catch (const rt::Error& error) {
                    if (use == 1 && u.again) {
                        // Attached again: the file as it is now, or none.
                        EXPECT_TRUE(removed && error.number() == 3024) << error.description().toStdString();
                        continue;
                    }
                    EXPECT_EQ(error.number(), 3420);
                    EXPECT_TRUE(error.description().contains("E.MDB")) << error.description().toStdString();
                    EXPECT_FALSE(error.description().contains("A.MDB")) << error.description().toStdString();
                }
            }
            if (u.inTransaction) dao::DBEngine::Workspaces(0).Rollback();
            if (!removed) {
                EXPECT_EQ(rowsOf("E.MDB").size(), u.rowsLeft);
            }
            EXPECT_EQ(rowsOf("A.MDB"), QStringList{"m"});
            rs->Close();
            main->Close();
            file->Close();
            for (const char* name : {"A.MDB", "B.MDB", "E.MDB"}) QFile::remove(path(name));
        }
}

// Closed inside a transaction, a file loses its part of it; the commit says so instead of reporting the
// writes done, and the file opened again reads as it was.
TEST_F(Reopening, AFileClosedInsideATransactionLosesItsPartOfIt) {
    auto db = withRows("A.MDB", {"x"});
    auto& ws = dao::DBEngine::Workspaces(0);
    ws.BeginTrans();
    db->Execute("INSERT INTO T (campo0) VALUES ('y')");
    db->Close();
    db.reset();
    try {
        ws.CommitTrans();
        ADD_FAILURE() << "the commit reported the lost writes done";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 3246);
        EXPECT_TRUE(error.description().contains("A.MDB")) << error.description().toStdString();
    }
    ws.Rollback();
    EXPECT_EQ(rowsOf("A.MDB"), QStringList{"x"});
}

} // namespace
