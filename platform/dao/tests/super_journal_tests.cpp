// The super-journal of a commit over two files: what a stop leaves is rolled back or kept whole wherever the
// folder is found next, and nothing outside the folder is touched whatever a file in it names; the start's
// sweep reads a file named like one no further than one holds.
#include "fixture.h"

#include "platform/dao/super_journals.h"
#include "platform/dao/transaction.h"
#include "testkit/file_step_vfs.h"
#include "testkit/folder_bytes.h"
#include "testkit/hot_journal.h"
#include "testkit/stopped_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace dao_test;

// How the folder is reached after the stop.
enum class Reached {
    WhereItWas,
    Renamed, // a disk mounted elsewhere
    RenamedAndTheOldPathMadeAgain,
    MovedAndLinkedFromWhereItWas, // reached through a link left at its old path
    ThroughALink,                 // where it was, reached through a link to it
    CopiedTheCopyFirst,           // copied, the original kept, the copy started first
    CopiedTheOriginalFirst,
};
constexpr Reached EveryReach[] = {Reached::WhereItWas,
                                  Reached::Renamed,
                                  Reached::RenamedAndTheOldPathMadeAgain,
                                  Reached::MovedAndLinkedFromWhereItWas,
                                  Reached::ThroughALink,
                                  Reached::CopiedTheCopyFirst,
                                  Reached::CopiedTheOriginalFirst};

// What a file put in the folder under a super-journal's name names.
enum class Named {
    OwnFiles,          // the folder's files by its path
    OwnFilesByALink,   // the folder's files through a link to the folder
    OwnNamesElsewhere, // files of the folder's names in another folder, as a copy's super-journal does
    Outside,           // files outside the folder, the folder's own among them or not
};
constexpr int NamedKinds = 4;

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray encoded(const QStringList& journals) {
    QByteArray text;
    for (const QString& journal : journals) text += QFile::encodeName(journal) + '\0';
    return text;
}

class SuperJournals : public DaoTest {
protected:
    // The data folder, where it goes and its copy; a folder outside it and links to both.
    const QString folder = path("carpeta/"), moved = path("movida/"), copy = path("copia/");
    const QString outside = path("fuera/"), linkOut = path("enlace-fuera/"), linkIn = path("enlace-dentro/");

    // Journals outside the data folder, named directly, through a link to their folder, through a link in the
    // data folder, by a path that leaves it and through a link in it named like a database; and files outside
    // named as the super-journal of a commit.
    const QStringList outsideJournals = {outside + "propio.txt-journal",  outside + "OTRA.MDB-journal",
                                         outside + "vacio-journal",       linkOut + "propio.txt-journal",
                                         folder + "sub/OTRA.MDB-journal", folder + "../fuera/vacio-journal",
                                         folder + "L.MDB-journal"};
    const QStringList outsideSuperJournals = {outside + "ARCHIVO.ARJ", outside + "propio.txt",
                                              outside + "OTRA.MDB-mj0123456AB", linkOut + "ARCHIVO.ARJ",
                                              folder + "sub/ARCHIVO.ARJ"};

    void SetUp() override {
        ASSERT_TRUE(QFile::link(outside.chopped(1), linkOut.chopped(1)));
        ASSERT_TRUE(QFile::link(folder.chopped(1), linkIn.chopped(1)));
    }

    // The folder outside as a start must leave it: a file of the user's, a database, an empty file and a
    // database of a name of the data folder, each with the journal of a killed commit beside it; an archive,
    // and the super-journal of a commit there.
    void layOutside() {
        QDir(outside).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(outside));
        const testkit::HotJournal& hot = testkit::hotJournal();
        write(outside + "propio.txt", "lo que el usuario escribió\n");
        ASSERT_EQ(::chmod(QFile::encodeName(outside + "propio.txt").constData(), 0644), 0);
        for (const char* name : {"propio.txt", "OTRA.MDB", "vacio", "A.MDB"})
            write(outside + name + "-journal", hot.journal);
        for (const char* name : {"OTRA.MDB", "A.MDB"}) write(outside + name, hot.database);
        write(outside + "vacio", "");
        write(outside + "ARCHIVO.ARJ", QByteArray("\x60\xea", 2) + QByteArray(4000, 'a'));
        write(outside + "OTRA.MDB-mj0123456AB", encoded({outside + "OTRA.MDB-journal"}));
    }

    // The two files and the links in their folder, a commit over both killed at its file step `stop` (from 1;
    // 0 lets it end).
    testkit::StoppedRun commitStoppedAt(int stop) {
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const char* name : {"A.MDB", "B.MDB"}) {
            auto db = dao::DBEngine::CreateDatabase(folder + name);
            buildTable(*db, "T", {"10"});
            db->Execute("INSERT INTO T (campo0) VALUES ('antes')");
            db->Close();
            // Nothing of it kept open for the child, which opens it through the layer that counts steps.
            dao::DBEngine::Workspaces(0).CloseFile(folder + name);
        }
        EXPECT_TRUE(QFile::link(outside.chopped(1), folder + "sub"));
        EXPECT_TRUE(QFile::link(outside + "OTRA.MDB", folder + "L.MDB"));
        return testkit::runStoppedAt(folder, stop, [&] {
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
    }

    // Files named like super-journals put in the folder, drawn, and a database whose journal names a file
    // outside as its super-journal; the names of those the start is to set aside.
    QStringList plant(QRandomGenerator& random) {
        QStringList outsideNamed;
        for (int n = int(random.bounded(4)); n > 0; --n) {
            const Named named = Named(random.bounded(NamedKinds));
            const QString name =
                "A.MDB-mj" +
                QString::number(random.generate64() & 0xFFFFFFFFFu, 16).rightJustified(9, u'0').toUpper();
            QStringList journals;
            const QString own = named == Named::OwnFilesByALink ? linkIn : folder;
            switch (named) {
            case Named::OwnFiles:
            case Named::OwnFilesByALink:
                for (const char* file : {"A.MDB-journal", "B.MDB-journal"})
                    if (journals.isEmpty() || random.bounded(2)) journals << own + file;
                break;
            case Named::OwnNamesElsewhere:
                journals << outside + "A.MDB-journal";
                break;
            case Named::Outside:
                for (int count = int(random.bounded(1, 3)); count > 0; --count)
                    journals << outsideJournals[random.bounded(int(outsideJournals.size()))];
                if (random.bounded(2))
                    journals.insert(int(random.bounded(int(journals.size()) + 1)), folder + "B.MDB-journal");
                outsideNamed << name;
                break;
            }
            write(folder + name, encoded(journals));
        }
        if (random.bounded(2)) {
            const testkit::HotJournal& hot = testkit::hotJournal();
            const QString named = outsideSuperJournals[random.bounded(int(outsideSuperJournals.size()))];
            write(folder + "C.MDB", hot.database);
            write(folder + "C.MDB-journal",
                  testkit::namingSuperJournal(hot.journal, QFile::encodeName(named)));
        }
        outsideNamed.sort();
        return outsideNamed;
    }

    // The value both files hold: one text, or what each holds when they differ.
    QString valueIn(const QString& at) {
        QStringList values;
        for (const char* name : {"A.MDB", "B.MDB"}) {
            auto db = dao::DBEngine::OpenDatabase(at + name);
            values << column(*db->OpenRecordset("T"), 0).join(u',');
            db->Close();
            dao::DBEngine::Workspaces(0).CloseFile(at + name);
        }
        return values[0] == values[1] ? values[0] : values.join(u'|');
    }

    // A start on the folder at `at`: its sweep, then each of its databases opened.
    void start(const QString& at, bool killed, const QStringList& outsideNamed) {
        const dao::SuperJournalSweep sweep = dao::removeAbandonedSuperJournals(at);
        const QString value = valueIn(at);
        EXPECT_TRUE(value == "antes" || value == "despues") << value.toStdString();
        if (!killed) {
            EXPECT_EQ(value, "despues");
        }
        if (QFile::exists(at + "C.MDB")) {
            sqlite3* db = nullptr;
            EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(at + "C.MDB").constData(), &db, SQLITE_OPEN_READWRITE,
                                      nullptr),
                      SQLITE_OK);
            QString check;
            sqlite3_exec(
                db, "PRAGMA quick_check",
                [](void* into, int, char** values, char**) {
                    *static_cast<QString*>(into) += QString::fromUtf8(values[0]);
                    return 0;
                },
                &check, nullptr);
            EXPECT_EQ(check, "ok") << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        QStringList told;
        for (const QString& sentence : sweep.setAside)
            for (const QString& name : outsideNamed)
                if (sentence.contains('/' + name + ' ')) told << name;
        told.sort();
        EXPECT_EQ(told, outsideNamed) << sweep.setAside.join(u'\n').toStdString();
        EXPECT_EQ(sweep.setAside.size(), outsideNamed.size()) << sweep.setAside.join(u'\n').toStdString();
        for (const QString& name : outsideNamed) EXPECT_TRUE(QFile::exists(at + name + ".apartada"));
        EXPECT_EQ(
            QDir(at).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("-mj[0-9A-F]{9}$")),
            QStringList())
            << "left under a super-journal's name";
    }
};

// A commit over two files, one attached to the other's connection, killed at each of its file steps, with
// files named like super-journals put in the folder that name its own files, those of another folder and
// files outside, directly or through links, and a journal naming a file outside as its super-journal; then
// the folder is reached again by each road and each folder the road leaves is started: both files hold what
// they held before or both what the commit wrote, what names a file outside is set aside and told, and
// nothing outside the started folder changes, another copy of it included (the mend: with the folder renamed,
// the sweep removed the super-journal as naming files that were gone, and one file kept its half; then each
// start played and removed the journals named anywhere, and a copy's start rolled back the original's files
// and left its own half).
TEST_F(SuperJournals, AKilledCommitOverTwoFilesStaysWholeWhereverTheFolderIsReached) {
    for (const Reached reached : EveryReach)
        for (int stop = 1;; ++stop) {
            SCOPED_TRACE(testing::Message() << "reached " << int(reached) << ", killed at step " << stop);
            QRandomGenerator random(quint32(int(reached) * 1000 + stop));
            layOutside();
            const testkit::StoppedRun run = commitStoppedAt(stop);
            ASSERT_EQ(run.error, "");
            const QStringList outsideNamed = plant(random);
            const QStringList before = testkit::bytesUnder(outside);
            QStringList started{folder};
            switch (reached) {
            case Reached::WhereItWas:
                break;
            case Reached::Renamed:
            case Reached::RenamedAndTheOldPathMadeAgain:
            case Reached::MovedAndLinkedFromWhereItWas:
                ASSERT_TRUE(QDir().rename(folder, moved));
                if (reached == Reached::RenamedAndTheOldPathMadeAgain) {
                    ASSERT_TRUE(QDir().mkpath(folder));
                }
                if (reached == Reached::MovedAndLinkedFromWhereItWas) {
                    ASSERT_TRUE(QFile::link(moved.chopped(1), folder.chopped(1)));
                } else {
                    started = {moved};
                }
                break;
            case Reached::ThroughALink:
                started = {linkIn};
                break;
            case Reached::CopiedTheCopyFirst:
            case Reached::CopiedTheOriginalFirst:
                testkit::copyFolder(folder, copy);
                started = reached == Reached::CopiedTheCopyFirst ? QStringList{copy, folder}
                                                                 : QStringList{folder, copy};
                break;
            }
            for (const QString& at : started) {
                SCOPED_TRACE(at.toStdString());
                const QString other = started.size() > 1 ? (at == folder ? copy : folder) : QString();
                const QStringList ofTheOther = other.isEmpty() ? QStringList() : testkit::bytesUnder(other);
                start(at, run.killed, outsideNamed);
                EXPECT_EQ(testkit::bytesUnder(outside), before) << "a file outside the folder changed";
                if (!other.isEmpty()) {
                    EXPECT_EQ(testkit::bytesUnder(other), ofTheOther) << "the start changed the other copy";
                }
            }
            if (QFileInfo(folder.chopped(1)).isSymLink()) QFile::remove(folder.chopped(1));
            for (const QString& used : {folder, moved, copy}) QDir(used).removeRecursively();
            if (!run.killed) break;
        }
}

// What a file named like a super-journal holds, drawn.
enum class Kind { Journals, Empty, Bytes, Unended, NotJournals, TooLarge, Pipe, Link };
constexpr int Kinds = 8;

// Files named like a super-journal of drawn sizes and contents: each is read no further than a super-journal
// holds. A list of journals of its folder that no commit needs any longer goes; any other (one naming a file
// outside too) is set aside under a name that says so, and named, and what it names or points to is left as
// it is (the mend: one larger than any was read whole and split at every start, and one that was no list
// stayed for good).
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
        bool outside = false;
        for (int n = int(random.bounded(1, 4)); n > 0; --n) {
            const int named = int(random.bounded(3));
            outside = outside || named == 2;
            text += journals[named] + '\0';
        }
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
        if ((kind == Kind::Journals && !outside) || kind == Kind::Empty) {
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
