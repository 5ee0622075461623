#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using files::PosixFile;

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What writers stopped part-way leave is removed; a name of that shape that is no such leftover stays.
TEST(PosixFileTest, RemoveAbandonedTakesOnlyTheTemporariesNobodyHolds) {
    testkit::TempProgramFolder program;
    const QString folder = program.dataFolder();
    const QStringList abandoned = {
        ".IMPM0999.DAT.0123456789abc",          // a record save stopped before its rename
        ".TNOMINA02.MDB.00000000000zz",         // a template copy
        ".TNOMINA02.MDB.00000000000zz-journal", // the engine's journal of a database built in one
        ".NOM00001.MDB.abcdefghijklm-journal",  // a journal whose temporary has gone
    };
    const QStringList kept = {
        "IMPM0999.DAT",
        "EMPRESAS.MDB-journal",            // a database's own journal, to roll back an unfinished write
        ".IMPM0999.DAT.backup",            // a user's copy: not the random part of ours
        ".IMPM0999.DAT.0123456789ABC",     // not ours: upper case
        ".IMPM0999.DAT.0123456789abc.old", // renamed by a user
        "NOM00001.MDB.0123456789abc",      // not hidden
        ".bashrc",
        "..0123456789abc",                 // no name before the random part
        ".IMPM0999.DAT.0123456789abc-log", // not the engine's
    };
    for (const QString& name : abandoned + kept) program.writeFile("DATOS/" + name, "x");
    // A link and a folder of the temporaries' shape are not touched, nor what the link names.
    const QString target = program.writeFile("target", "keep");
    ASSERT_TRUE(QFile::link(target, folder + ".EMPRESAS.MDB.aaaaaaaaaaaaa"));
    ASSERT_TRUE(QDir(folder).mkdir(".EMPRESAS.MDB.bbbbbbbbbbbbb"));

    QStringList removed = PosixFile::removeAbandoned(folder);
    removed.sort();
    QStringList expected = abandoned;
    expected.sort();
    EXPECT_EQ(removed, expected);
    QStringList left = kept + QStringList{".EMPRESAS.MDB.aaaaaaaaaaaaa", ".EMPRESAS.MDB.bbbbbbbbbbbbb"};
    left.sort();
    EXPECT_EQ(entries(folder), left);
    EXPECT_EQ(program.readFile("target"), "keep");
}

// A writer's temporary, and the engine's journal beside it, stay while the writer holds it, however long it
// takes: another program's start that clears the folder never takes a save in progress.
TEST(PosixFileTest, RemoveAbandonedLeavesATemporaryItsWriterHolds) {
    testkit::TempProgramFolder program;
    const QString folder = program.dataFolder();
    PosixFile writing = PosixFile::createBeside(folder + "IMPM0999.DAT");
    const QString temporary = QFileInfo(writing.path()).fileName();
    ASSERT_TRUE(temporary.startsWith(".IMPM0999.DAT.")) << temporary.toStdString();
    program.writeFile("DATOS/" + temporary + "-journal", "x");
    writing.writeAt(0, "record");

    EXPECT_EQ(PosixFile::removeAbandoned(folder), QStringList());
    EXPECT_TRUE(writing.placeAt(folder + "IMPM0999.DAT"));
    EXPECT_EQ(program.readFile("DATOS/IMPM0999.DAT"), "record");
    writing.close();

    // Closed without being put in place, a temporary is removed by its owner.
    { PosixFile dropped = PosixFile::createBeside(folder + "IMPM0999.DAT"); }
    EXPECT_EQ(PosixFile::removeAbandoned(folder), QStringList{temporary + "-journal"});
    EXPECT_EQ(entries(folder), QStringList{"IMPM0999.DAT"});
}

// A lock held by another open file is not waited for: tryLock says so, and takes it once it is let go.
TEST(PosixFileTest, TryLockDoesNotWaitForAnotherHolder) {
    testkit::TempProgramFolder program;
    const QString path = program.dataFolder() + "EN.USO";
    std::optional<PosixFile> first(std::in_place, path, PosixFile::Mode::Update);
    PosixFile second(path, PosixFile::Mode::Update);
    EXPECT_TRUE(first->tryLock());
    EXPECT_FALSE(second.tryLock());
    first.reset();
    EXPECT_TRUE(second.tryLock());
}

// The error a step raises, with its text; "none" when it raises none.
std::string raised(const std::function<void()>& step) {
    try {
        step();
    } catch (const rt::Error& error) {
        return std::to_string(error.number()) + " " + error.description().toStdString();
    }
    return "none";
}

// A named pipe or a device in place of a file is refused at once by every opening, naming it: none waits
// for a writer or a reader that never comes, and none reads a device as a file.
TEST(PosixFileTest, WhatIsNoRegularFileIsRefusedAtOnceNamingIt) {
    testkit::TempProgramFolder program;
    const QString tuberia = program.dataFolder() + "PAR00001.DAT";
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    const QString dispositivo = program.dataFolder() + "FAC00001.DAT";
    ASSERT_TRUE(QFile::link("/dev/zero", dispositivo));
    const QString carpeta = program.dataFolder() + "NOM00997.DAT";
    ASSERT_TRUE(QDir().mkdir(carpeta));
    for (const QString& ruta : {tuberia, dispositivo, carpeta}) {
        const struct {
            const char* como;
            std::function<void()> abre;
        } aperturas[] = {
            {"read", [&] { PosixFile(ruta, PosixFile::Mode::Read); }},
            {"read own", [&] { PosixFile(ruta, PosixFile::Mode::ReadOwn); }},
            {"if present", [&] { PosixFile::openIfPresent(ruta); }},
            {"update", [&] { PosixFile(ruta, PosixFile::Mode::Update); }},
            {"replace", [&] { PosixFile(ruta, PosixFile::Mode::Replace); }},
            {"append", [&] { PosixFile(ruta, PosixFile::Mode::Append); }},
        };
        for (const auto& a : aperturas) {
            SCOPED_TRACE(ruta.toStdString() + ", " + a.como);
            const std::string error = raised(a.abre);
            // A link is refused as a link by the openings of the data folder's own files.
            if (ruta == dispositivo &&
                (std::string(a.como) == "update" || std::string(a.como) == "read own")) {
                EXPECT_EQ(error.substr(0, 3), "75 ");
                EXPECT_NE(error.find("enlace simbólico"), std::string::npos) << error;
                continue;
            }
            EXPECT_EQ(error.substr(0, 3), "75 ");
            EXPECT_NE(error.find(ruta.toStdString() + " no es un fichero"), std::string::npos) << error;
        }
    }
    EXPECT_TRUE(entries(program.dataFolder()).contains("PAR00001.DAT"));
    // A temporary's name on a named pipe is no temporary of ours.
    const QString pipa = program.dataFolder() + ".IMPM0999.DAT.0123456789abc";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipa).constData(), 0600), 0);
    EXPECT_EQ(PosixFile::removeAbandoned(program.dataFolder()), QStringList());
}

} // namespace
