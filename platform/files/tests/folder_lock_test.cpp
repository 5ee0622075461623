#include "platform/files/folder_lock.h"
#include "testkit/raised_error.h"
#include "testkit/read_only_folder.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace {

using files::FolderLock;

// Whether another open of the lock file, as another program's, could take the lock now.
bool freeForOthers(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder + FolderLock::FileName).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(FolderLockTest, OthersWaitUntilTheLastHolderOfTheProcessGoes) {
    testkit::TempProgramFolder program;
    const QString folder = program.dataFolder();
    std::optional<FolderLock> outer(folder);
    EXPECT_FALSE(freeForOthers(folder));
    {
        FolderLock inner(folder); // a routine that takes it inside another: no wait on itself
        EXPECT_FALSE(freeForOthers(folder));
    }
    EXPECT_FALSE(freeForOthers(folder));
    outer.reset();
    EXPECT_TRUE(freeForOthers(folder));
    EXPECT_TRUE(QFile::exists(folder + FolderLock::FileName));
}

TEST(FolderLockTest, ALinkInPlaceOfTheLockFileIsRefused) {
    testkit::TempProgramFolder program;
    const QString target = program.writeFile("elsewhere", "keep");
    ASSERT_TRUE(QFile::link(target, program.dataFolder() + FolderLock::FileName));
    EXPECT_RAISES(FolderLock{program.dataFolder()}, 75);
    EXPECT_EQ(program.readFile("elsewhere"), "keep");
    // A failed attempt leaves nothing held.
    ASSERT_TRUE(QFile::remove(program.dataFolder() + FolderLock::FileName));
    { FolderLock lock(program.dataFolder()); }
    EXPECT_TRUE(freeForOthers(program.dataFolder()));
}

TEST(FolderLockTest, ALockFileThatIsNoFileIsRefusedNamingIt) {
    testkit::TempProgramFolder program;
    const QString cerrojo = program.dataFolder() + FolderLock::FileName;
    ASSERT_TRUE(QDir().mkdir(cerrojo));
    try {
        FolderLock lock(program.dataFolder());
        ADD_FAILURE() << "taken";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 75);
        EXPECT_TRUE(error.description().contains(cerrojo)) << error.description().toStdString();
    }
}

// A data folder that may not be written cannot be locked for a change: the refusal names the folder, whether
// its lock file is missing or there and read-only.
TEST(FolderLockTest, AReadOnlyDataFolderIsNamedWhenItsLockIsRefused) {
    for (const bool withLockFile : {false, true}) {
        SCOPED_TRACE(withLockFile);
        testkit::TempProgramFolder program;
        if (withLockFile) program.writeFile("DATOS/" + FolderLock::FileName, {});
        const testkit::ReadOnlyFolder readOnly(program);
        try {
            FolderLock lock(program.dataFolder());
            ADD_FAILURE() << "taken";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 70);
            EXPECT_EQ(
                error.description(),
                QString::fromUtf8("Permiso denegado: no se puede grabar en la carpeta de datos %1 (no se "
                                  "puede crear ni abrir para grabar su fichero de bloqueo DATOS.LCK)")
                    .arg(QDir::cleanPath(program.dataFolder())));
        }
    }
}

} // namespace
