// A folder that two users share, each working with the mask 077: through its group (setgid, group-writable),
// as an office shares its data folder, or open to all with the sticky bit, as a shared drive may be. What the
// program makes or puts there is the other user's to use as the folder says, whichever user made it, and what
// one user left that the other may not touch is told by name.
#include "platform/files/drive_settings.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folder_placement.h"
#include "platform/files/folders.h"
#include "platform/files/posix_file.h"
#include "platform/files/record_file.h"
#include "platform/files/run_folder.h"
#include "platform/files/shared_access.h"
#include "platform/files/step_note.h"
#include "platform/files/text_file.h"
#include "platform/runtime/error.h"
#include "testkit/acting_user.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr gid_t kOficina = 40020;
constexpr uid_t kUno = 40021, kOtro = 40022;

struct stat statOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// The description of what `work` raises; empty when it raises nothing.
QString raised(const std::function<void()>& work) {
    try {
        work();
    } catch (const rt::Error& error) {
        return QString::number(error.number()) + ' ' + error.description();
    }
    return {};
}

// A folder of the program folder that the two users share as `mode` says, and the mask 077 for the test.
class CarpetaCompartida : public testing::Test {
protected:
    void SetUp() override {
        if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may act as two users";
        ASSERT_EQ(::chmod(QFile::encodeName(program.programFolder()).constData(), 0755), 0);
        mask = ::umask(077);
    }
    void TearDown() override {
        if (mask) ::umask(*mask);
    }
    void share(mode_t mode) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, kOficina), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
    }

    testkit::TempProgramFolder program;
    const QString folder = program.dataFolder();
    std::optional<mode_t> mask;
};

// Every kind of file and folder the program makes or puts in a shared folder: lock files, record files, text
// files, files made beside and put in place (a database made, a diskette file), a step's note, a run folder
// and its hold, the work folder of a placement and a file placed from it (a restored database, an archive
// that its maker's mask left private), a folder made there.
TEST_F(CarpetaCompartida, EverythingMadeOrPlacedInAGroupsFolderTakesItsGroupAndMode) {
    share(02770);
    {
        const testkit::ActingUser uno(kUno, kOficina);
        { const files::FolderLock lock(folder); }
        files::PosixFile(folder + "USO", files::PosixFile::Mode::Shared).close();
        files::putBytes(folder + "IMPM0999.DAT", 0, "ajustes");
        files::writeLines(folder + "LINEAS.TXT", {"una"}, files::CodePage::Cp1252, files::WriteMode::Replace);
        files::writeLines(folder + "LOG.TXT", {"una"}, files::CodePage::Cp1252, files::WriteMode::Append);
        {
            files::PosixFile made = files::PosixFile::createBeside(folder + "NOM00001.MDB");
            made.append("base");
            ASSERT_TRUE(made.placeAt(folder + "NOM00001.MDB"));
        }
        files::writeStepNote(folder + ".NOTA", {"prueba", 1}, {{"uno"}});
        const QString work = files::freshWorkFolder(folder);
        const int made =
            ::open(QFile::encodeName(work + "RESTAURADA.MDB").constData(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(made, 0);
        ::close(made);
        files::placeWorkFolder(folder, {files::madeFile(work, "RESTAURADA.MDB")});
        ASSERT_TRUE(files::makeSharedFolder(folder + "SUB"));
    }
    // A run of the first user killed while its folder held a file: the folder stays, held by nobody.
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        const testkit::ActingUser uno(kUno, kOficina);
        const files::RunFolder run(folder, QString::fromLatin1(files::kRestoreExtraction));
        files::makeSharedFolder(run.path() + "0");
        files::PosixFile(run.path() + "0/EXTRAIDO.MDB", files::PosixFile::Mode::Replace).close();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    const QStringList runs = QDir(folder).entryList({QString::fromLatin1(files::kRestoreExtraction) + '*'},
                                                    QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(runs.size(), 1);

    QStringList seen;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        seen << path.mid(folder.size());
        const struct stat info = statOf(path);
        EXPECT_EQ(info.st_gid, kOficina) << path.toStdString();
        EXPECT_EQ(info.st_mode & 07777, S_ISDIR(info.st_mode) ? 02770u : 0660u) << path.toStdString();
    }
    seen.sort();
    QStringList expected{"DATOS.LCK",    "USO",   "IMPM0999.DAT",   "LINEAS.TXT", "LOG.TXT",
                         "NOM00001.MDB", ".NOTA", "RESTAURADA.MDB", "SUB"};
    for (const char* inside : {"", "/.EN-USO", "/0", "/0/EXTRAIDO.MDB"}) expected << runs[0] + inside;
    expected.sort();
    EXPECT_EQ(seen, expected);

    // The other user writes each file, and removes the run folder nobody holds with what it holds.
    const testkit::ActingUser otro(kOtro, kOficina);
    for (const char* name :
         {"DATOS.LCK", "USO", "IMPM0999.DAT", "LINEAS.TXT", "NOM00001.MDB", "RESTAURADA.MDB"})
        EXPECT_EQ(raised([&] { files::PosixFile(folder + name, files::PosixFile::Mode::Update).close(); }),
                  "")
            << name;
    EXPECT_EQ(raised([&] { files::removeAbandonedRunFolders(folder); }), "");
    EXPECT_FALSE(QFileInfo::exists(folder + runs[0]));
}

// What the first user of a program folder that its users share through their group makes there (the data
// folder of its first start, the drives it chooses) is the others' as the program folder is.
TEST_F(CarpetaCompartida, WhatIsMadeInASharedProgramFolderTakesItsGroupAndMode) {
    const QByteArray programa = QFile::encodeName(program.programFolder());
    ASSERT_EQ(::chown(programa.constData(), 0, kOficina), 0);
    ASSERT_EQ(::chmod(programa.constData(), 02770), 0);
    ASSERT_TRUE(QDir(program.programFolder()).rmdir("DATOS"));
    const QString unidades = program.programFolder() + files::kDrivesFile;
    {
        const testkit::ActingUser uno(kUno, kOficina);
        EXPECT_EQ(files::ensureDataFolder(), folder);
        files::setConfiguredDrive('A', program.path("unidadA"));
    }
    EXPECT_EQ(statOf(folder).st_mode & 07777, 02770u);
    EXPECT_EQ(statOf(unidades).st_mode & 07777, 0660u);
    for (const QString& hecho : {folder, unidades})
        EXPECT_EQ(statOf(hecho).st_gid, kOficina) << hecho.toStdString();
    const testkit::ActingUser otro(kOtro, kOficina);
    EXPECT_EQ(raised([&] { files::PosixFile(folder + "USO", files::PosixFile::Mode::Update).close(); }), "");
    EXPECT_EQ(files::configuredDrives().folder('A'), program.path("unidadA") + '/');
}

// A lock file that an earlier program made narrower than its folder is widened by its owner's next use of it;
// until then another user is told whose it is and what to do.
TEST_F(CarpetaCompartida, ALockFileNarrowerThanItsFolderIsWidenedByItsOwnerAndNamedToTheOthers) {
    share(02770);
    const QString lock = folder + files::FolderLock::FileName;
    {
        const testkit::ActingUser uno(kUno, kOficina);
        const int fd = ::open(QFile::encodeName(lock).constData(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    {
        const testkit::ActingUser otro(kOtro, kOficina);
        EXPECT_EQ(
            raised([&] { const files::FolderLock held(folder); }),
            QStringLiteral("70 Permiso denegado: no se puede grabar el fichero %1: %1 es del usuario %2 y "
                           "no deja grabarlo a los demás. Pida a %2, o al administrador del equipo, que le "
                           "dé permiso para grabarlo o que lo quite")
                .arg(lock)
                .arg(kUno));
    }
    {
        const testkit::ActingUser uno(kUno, kOficina);
        const files::FolderLock held(folder);
    }
    EXPECT_EQ(statOf(lock).st_mode & 07777, 0660u);
    EXPECT_EQ(statOf(lock).st_gid, kOficina);
    const testkit::ActingUser otro(kOtro, kOficina);
    EXPECT_EQ(raised([&] { const files::FolderLock held(folder); }), "");
}

// In a folder open to all with the sticky bit only a file's owner may replace or remove it: another user's
// abandoned temporary keeps nothing of the other's from going, and what the other may not replace is told by
// name, whose it is and what to do.
TEST_F(CarpetaCompartida, InAStickyFolderAnotherUsersFileIsLeftOrToldByName) {
    share(01777);
    const QString temporary = folder + ".OP2001.0123456789abc", file = folder + "OP2001";
    {
        const testkit::ActingUser uno(kUno, kOficina);
        for (const QString& path : {temporary, file})
            files::PosixFile(path, files::PosixFile::Mode::Update).close();
    }
    const testkit::ActingUser otro(kOtro, kOficina);
    EXPECT_EQ(raised([&] { files::PosixFile::removeAbandoned(folder); }), "");
    files::PosixFile mine = files::PosixFile::createBeside(file);
    EXPECT_EQ(
        raised([&] { mine.replace(file); }),
        QStringLiteral("70 Permiso denegado: no se puede grabar en la carpeta %1: %2 es del usuario %3 y en "
                       "la carpeta %1 solo su dueño puede sustituirlo o quitarlo. Pida a %3, o al "
                       "administrador del equipo, que lo quite")
            .arg(folder.chopped(1), file)
            .arg(kUno));
    EXPECT_TRUE(QFileInfo::exists(temporary));
}

} // namespace
