#include "platform/files/folder_placement.h"
#include "platform/files/step_note.h"
#include "platform/runtime/error.h"
#include "testkit/stopped_run.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a folder holds, hidden entries and subfolders included: path and bytes of each file, "<folder>" for a
// folder, "<link>" for a link, which is not followed.
QMap<QString, QByteArray> contents(const QString& folder, const QString& prefix = {}) {
    QMap<QString, QByteArray> all;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = prefix + entry.fileName();
        if (entry.isSymLink()) {
            all[name] = "<link>";
        } else if (entry.isDir()) {
            all[name] = "<folder>";
            all.insert(contents(entry.filePath(), name + '/'));
        } else {
            QFile file(entry.filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            all[name] = file.readAll();
        }
    }
    return all;
}

class FolderPlacementTest : public testing::Test {
protected:
    // The folder before: two databases, one with the journal of a transaction its program never ended, and a
    // file no restore brings; the work folder with the new files, one spelt in another case than the file it
    // replaces and one new.
    void SetUp() override {
        program.writeFile("DATOS/EMPRESAS.MDB", "empresas viejo");
        program.writeFile("DATOS/NOM00001.MDB", "nomina viejo");
        program.writeFile("DATOS/NOM00001.MDB-journal", "diario viejo");
        program.writeFile("DATOS/IMPM0999.DAT", "ajustes");
        const QString work = files::freshWorkFolder(data());
        EXPECT_EQ(work, data() + ".NUEVOS/");
        program.writeFile("DATOS/.NUEVOS/empresas.mdb", "empresas nuevo");
        program.writeFile("DATOS/.NUEVOS/NOM00001.MDB", "nomina nuevo");
        program.writeFile("DATOS/.NUEVOS/DOC00001.MDB", "documentos");
    }
    QString data() const { return program.dataFolder(); }
    // The files of the work folder as the step made them.
    std::vector<files::MadeFile> made() const {
        std::vector<files::MadeFile> files;
        for (const QString& name : QDir(data() + ".NUEVOS").entryList(QDir::Files | QDir::Hidden))
            files.push_back(files::madeFile(data() + ".NUEVOS", name));
        return files;
    }

    testkit::TempProgramFolder program;
    const QMap<QString, QByteArray> before{{"EMPRESAS.MDB", "empresas viejo"},
                                           {"NOM00001.MDB", "nomina viejo"},
                                           {"NOM00001.MDB-journal", "diario viejo"},
                                           {"IMPM0999.DAT", "ajustes"}};
    const QMap<QString, QByteArray> after{{"EMPRESAS.MDB", "empresas nuevo"},
                                          {"NOM00001.MDB", "nomina nuevo"},
                                          {"DOC00001.MDB", "documentos"},
                                          {"IMPM0999.DAT", "ajustes"}};
};

// The old file's journal would be played back onto the new one: it goes with the file.
TEST_F(FolderPlacementTest, FilesTakeThePlaceOfTheirNamesakesWhateverTheCaseWithoutTheOldJournals) {
    files::placeWorkFolder(data(), made());
    EXPECT_EQ(contents(data()), after);
    files::completePlacement(data());
    EXPECT_EQ(contents(data()), after) << "nothing left to finish";
}

// A run stopped before its note leaves a work folder that the next run (or a start) clears.
TEST_F(FolderPlacementTest, AWorkFolderLeftWithoutNoteIsRemoved) {
    EXPECT_EQ(contents(data()).value(".NUEVOS"), "<folder>");
    EXPECT_EQ(files::freshWorkFolder(data()), data() + ".NUEVOS/");
    EXPECT_TRUE(QDir(data() + ".NUEVOS").isEmpty());
    files::completePlacement(data());
    EXPECT_EQ(contents(data()), before);
}

// A link in the work folder's place or inside it is removed as a link, by a start and by every run, and what
// it points to (a folder with a subfolder) is never emptied; a work folder that is a link when its files are
// placed, and a link among those files, are refused, naming them, and nothing moves.
TEST_F(FolderPlacementTest, ALinkGoesAsALinkAndIsNeverWorkedThrough) {
    program.writeFile("FUERA/A.MDB", "ajeno");
    program.writeFile("FUERA/SUB/B.MDB", "ajeno");
    const QString outside = program.path("FUERA");
    const QMap<QString, QByteArray> outsideBefore = contents(outside);
    const QString work = data() + ".NUEVOS";
    const auto workIsALink = [&] {
        ASSERT_TRUE(QDir(work).removeRecursively());
        ASSERT_TRUE(QFile::link(outside, work));
    };
    const auto linksInsideWork = [&] {
        ASSERT_TRUE(QFile::link(outside + "/A.MDB", work + "/IMPM0999.DAT"));
        ASSERT_TRUE(QFile::link(outside, work + "/SUB"));
    };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> run;
        QString refused; // the name the refusal gives; empty when the run goes on
    };
    const Case cases[] = {
        {"a start with the work folder a link", workIsALink, [&] { files::completePlacement(data()); }, {}},
        {"a run with the work folder a link",
         workIsALink,
         [&] {
             EXPECT_EQ(files::freshWorkFolder(data()), data() + ".NUEVOS/");
             EXPECT_FALSE(QFileInfo(work).isSymLink());
         },
         {}},
        {"a start with links inside the work folder",
         linksInsideWork,
         [&] { files::completePlacement(data()); },
         {}},
        {"a placement with the work folder a link", workIsALink, [&] { files::placeWorkFolder(data(), {}); },
         ".NUEVOS"},
        {"a placement with a link among the files", linksInsideWork,
         [&] { files::placeWorkFolder(data(), made()); }, ".NUEVOS/IMPM0999.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!QFileInfo(work).isDir() || QFileInfo(work).isSymLink()) {
            QFile::remove(work);
            files::freshWorkFolder(data());
        }
        c.arrange();
        try {
            c.run();
            EXPECT_TRUE(c.refused.isEmpty()) << "not refused";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 75) << error.description().toStdString();
            EXPECT_TRUE(!c.refused.isEmpty() && error.description().contains(c.refused) &&
                        error.description().contains("enlace simbólico"))
                << error.description().toStdString();
        }
        files::completePlacement(data());
        EXPECT_EQ(contents(data()), before);
        EXPECT_EQ(contents(outside), outsideBefore);
    }
}

// Killed at each file step, the placement leaves, once a start has finished what the note says, the old files
// or the new ones, never some of each.
TEST_F(FolderPlacementTest, AStopAtAnyFileStepLeavesTheOldFilesOrTheNew) {
    const QString setUp = program.programFolder() + "inicial";
    const auto restart = [&] {
        QDir(data()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(data()));
        for (const QString& name : QDir(setUp).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::copy(setUp + '/' + name, data() + name));
        ASSERT_TRUE(QDir().mkpath(data() + ".NUEVOS"));
        for (const QString& name : QDir(setUp + "/nuevos").entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(setUp + "/nuevos/" + name, data() + ".NUEVOS/" + name));
    };
    ASSERT_TRUE(QDir().mkpath(setUp + "/nuevos"));
    for (const QString& name : QDir(data()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(data() + name, setUp + '/' + name));
    for (const QString& name : QDir(data() + ".NUEVOS").entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(data() + ".NUEVOS/" + name, setUp + "/nuevos/" + name));

    std::vector<files::MadeFile> step = made();
    const int steps = testkit::runStoppedAt(program.programFolder(), 0, [&] {
                          files::placeWorkFolder(data(), step);
                      }).steps;
    EXPECT_EQ(contents(data()), after);
    ASSERT_GT(steps, 5);
    int old = 0, made = 0;
    for (int stop = 1; stop <= steps; ++stop) {
        restart();
        // The files the step made this time.
        step = this->made();
        const testkit::StoppedRun run = testkit::runStoppedAt(program.programFolder(), stop,
                                                              [&] { files::placeWorkFolder(data(), step); });
        EXPECT_TRUE(run.killed) << stop;
        files::completePlacement(data());
        const QMap<QString, QByteArray> found = contents(data());
        EXPECT_TRUE(found == before || found == after) << "stopped at step " << stop;
        old += found == before;
        made += found == after;
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

} // namespace
