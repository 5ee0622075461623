// The super-journal of a commit over two files: what a stop leaves is rolled back or kept whole wherever the
// folder is found next, and the start's sweep reads a file named like one no further than one holds.
#include "fixture.h"

#include "platform/dao/super_journals.h"
#include "platform/dao/transaction.h"
#include "testkit/file_step_vfs.h"
#include "testkit/stopped_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace dao_test;

class SuperJournals : public DaoTest {
protected:
    // The value both files hold: one text, or what each holds when they differ.
    QString valueIn(const QString& folder) {
        QStringList values;
        for (const char* name : {"A.MDB", "B.MDB"}) {
            auto db = dao::DBEngine::OpenDatabase(folder + name);
            values << column(*db->OpenRecordset("T"), 0).join(u',');
            db->Close();
            dao::DBEngine::Workspaces(0).CloseFile(folder + name);
        }
        return values[0] == values[1] ? values[0] : values.join(u'|');
    }
};

// How the folder is reached after the stop.
enum class Reached { WhereItWas, Renamed, RenamedAndTheOldPathMadeAgain };

// A commit over two files, one attached to the other's connection, killed at each of its file steps; then
// the folder is renamed (a disk mounted elsewhere) and the next start sweeps it and opens the files: both
// hold what they held before or both what the commit wrote (the mend: with the folder renamed, the sweep
// removed the super-journal as naming files that were gone, and one file kept its half).
TEST_F(SuperJournals, AKilledCommitOverTwoFilesStaysWholeWhereverTheFolderIsReached) {
    for (const Reached reached :
         {Reached::WhereItWas, Reached::Renamed, Reached::RenamedAndTheOldPathMadeAgain})
        for (int stop = 1;; ++stop) {
            SCOPED_TRACE(testing::Message() << "reached " << int(reached) << ", killed at step " << stop);
            const QString folder = path("carpeta/"), moved = path("movida/");
            ASSERT_TRUE(QDir().mkpath(folder));
            for (const char* name : {"A.MDB", "B.MDB"}) {
                auto db = dao::DBEngine::CreateDatabase(folder + name);
                buildTable(*db, "T", {"10"});
                db->Execute("INSERT INTO T (campo0) VALUES ('antes')");
                db->Close();
                // Nothing of it kept open for the child, which opens it through the layer that counts steps.
                dao::DBEngine::Workspaces(0).CloseFile(folder + name);
            }
            const testkit::StoppedRun run = testkit::runStoppedAt(folder, stop, [&] {
                testkit::reportDatabaseFileSteps();
                auto a = dao::DBEngine::OpenDatabase(folder + "A.MDB");
                auto b = dao::DBEngine::OpenDatabase(folder + "B.MDB");
                auto inA = a->OpenRecordset("T");
                auto inB = b->OpenRecordset("T")->OpenThrough(*inA);
                dao::inTransaction([&] {
                    for (dao::Recordset* rs : {inA.get(), inB.get()}) {
                        rs->MoveFirst();
                        rs->Edit();
                        rs->setValue(0, "despues");
                        rs->Update();
                    }
                });
            });
            ASSERT_EQ(run.error, "");
            QString found = folder;
            if (reached != Reached::WhereItWas) {
                ASSERT_TRUE(QDir().rename(folder, moved));
                if (reached == Reached::RenamedAndTheOldPathMadeAgain) {
                    ASSERT_TRUE(QDir().mkpath(folder));
                }
                found = moved;
            }
            dao::removeAbandonedSuperJournals(found);
            const QString value = valueIn(found);
            EXPECT_TRUE(value == "antes" || value == "despues") << value.toStdString();
            if (!run.killed) {
                EXPECT_EQ(value, "despues");
            }
            for (const QString& used : {folder, moved}) QDir(used).removeRecursively();
            if (!run.killed) break;
        }
}

// What a file named like a super-journal holds, drawn.
enum class Kind { Journals, Empty, Bytes, Unended, NotJournals, TooLarge, Pipe, Link };
constexpr int Kinds = 8;

// Files named like a super-journal of drawn sizes and contents: each is read no further than a super-journal
// holds. A list of journals that no commit needs any longer goes; any other is set aside under a name that
// says so, and named, and what it names or points to is left as it is (the mend: one larger than any was
// read whole and split at every start, and one that was no list stayed for good).
TEST_F(SuperJournals, AFileNamedLikeASuperJournalIsReadNoFurtherThanOneHolds) {
    create("A.MDB")->Close();
    const auto digest = [&] {
        QFile file(path("A.MDB"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    };
    const QByteArray before = digest();
    const qint64 longest = dao::longestSuperJournal();
    const QByteArray journals[] = {QFile::encodeName(path("A.MDB-journal")),
                                   QFile::encodeName(path("NO.MDB-journal")), "/otra/carpeta/X.MDB-journal"};
    for (quint32 seed = 1; seed <= 80; ++seed) {
        QRandomGenerator random(seed);
        const Kind kind = Kind(random.bounded(Kinds));
        const QString name =
            "A.MDB-mj" +
            QString::number(random.generate64() & 0xFFFFFFFFFu, 16).rightJustified(9, u'0').toUpper();
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", kind " << int(kind) << ", " << name.toStdString());
        const QString super = path(name);
        const QByteArray file = QFile::encodeName(super);
        QByteArray text;
        for (int n = int(random.bounded(1, 4)); n > 0; --n) text += journals[random.bounded(3)] + '\0';
        switch (kind) {
        case Kind::Journals:
            break;
        case Kind::Empty:
            text.clear();
            break;
        case Kind::Bytes:
            text = QByteArray(int(random.bounded(1, int(longest) + 1)), '\0');
            random.fillRange(reinterpret_cast<quint32*>(text.data()), text.size() / 4);
            text[0] = 'x';
            break;
        case Kind::Unended:
            text.chop(1);
            break;
        case Kind::NotJournals:
            text += QFile::encodeName(path("A.MDB")) + '\0';
            break;
        default:
            break;
        }
        if (kind == Kind::Pipe) {
            ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
        } else if (kind == Kind::Link) {
            ASSERT_EQ(::symlink(QFile::encodeName(path("A.MDB")).constData(), file.constData()), 0);
        } else {
            QFile out(super);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
            // Larger than any, up to a quarter of a gigabyte, the disk taking nothing for it.
            if (kind == Kind::TooLarge) out.resize(longest + 1 + random.bounded(256 << 20));
        }
        const dao::SuperJournalSweep sweep = dao::removeAbandonedSuperJournals(dir.path());
        EXPECT_FALSE(QFileInfo(super).exists() || QFileInfo(super).isSymLink()) << "left in place";
        if (kind == Kind::Journals || kind == Kind::Empty) {
            EXPECT_EQ(sweep.removed, QStringList{name});
            EXPECT_EQ(sweep.setAside, QStringList());
        } else {
            EXPECT_EQ(sweep.removed, QStringList());
            ASSERT_EQ(sweep.setAside.size(), 1);
            EXPECT_TRUE(sweep.setAside[0].startsWith("La nota " + QDir::toNativeSeparators(super) + ' '))
                << sweep.setAside[0].toStdString();
            EXPECT_TRUE(sweep.setAside[0].endsWith("se ha apartado como " + name + ".apartada."))
                << sweep.setAside[0].toStdString();
            const QFileInfo aside(super + ".apartada");
            EXPECT_TRUE(aside.exists() || aside.isSymLink());
            QFile::remove(super + ".apartada");
        }
        EXPECT_EQ(digest(), before) << "the file it names";
        EXPECT_FALSE(QFile::exists(path("A.MDB-journal")));
    }
}

} // namespace
