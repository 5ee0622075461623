#include "platform/system/folder_use.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using sys::FolderUse;

// Payroll programs of any program folder share the folder's use; a program that must have it alone gets it
// only once none holds it, and is told whether one does.
TEST(FolderUse, SharedUsesGoTogetherAndKeepTheExclusiveOneOut) {
    QTemporaryDir carpeta;
    const QString folder = carpeta.path() + '/';
    // Another program, on this machine or another, using the folder.
    QProcess otro;
    otro.start("flock", {"-s", "-o", folder + sys::kPayrollDataUse, "-c", "echo dentro; read fin"});
    ASSERT_TRUE(otro.waitForReadyRead(10000));
    {
        const FolderUse nominas(folder, sys::kPayrollDataUse, FolderUse::Mode::Shared);
        EXPECT_TRUE(nominas.held());
        const FolderUse sola(folder, sys::kPayrollDataUse, FolderUse::Mode::Exclusive);
        EXPECT_FALSE(sola.held());
        EXPECT_TRUE(sola.heldByAnother());
    }
    otro.closeWriteChannel();
    ASSERT_TRUE(otro.waitForFinished(10000));
    const FolderUse sola(folder, sys::kPayrollDataUse, FolderUse::Mode::Exclusive);
    EXPECT_TRUE(sola.held());
    // Held alone, it keeps a payroll program that tries out.
    EXPECT_FALSE(FolderUse(folder, sys::kPayrollDataUse, FolderUse::Mode::Shared).held());

    // A file that cannot be made is no sign of another program, and says why.
    const FolderUse sinCarpeta(folder + "no existe/", sys::kPayrollDataUse, FolderUse::Mode::Exclusive);
    EXPECT_FALSE(sinCarpeta.held());
    EXPECT_FALSE(sinCarpeta.heldByAnother());
    EXPECT_FALSE(sinCarpeta.failure().isEmpty());
}

// The use's file is one that every user who may write in the folder may open: it takes the folder's read and
// write bits, whatever the maker's mask, and the folder's group goes with it; others never write it, and in
// a folder open to all they get nothing.
TEST(FolderUse, ItsFileTakesTheFoldersModeForEveryUserOfTheFolder) {
    const struct {
        mode_t folder;
        mode_t file;
    } cases[] = {{0755, 0644}, {02775, 0664}, {01777, 0660}, {0700, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir carpeta;
        const QString folder = carpeta.path() + '/';
        ASSERT_EQ(::chmod(QFile::encodeName(carpeta.path()).constData(), c.folder), 0);
        const mode_t mask = ::umask(077);
        const FolderUse use(folder, sys::kPayrollDataUse, FolderUse::Mode::Shared);
        ::umask(mask);
        ASSERT_TRUE(use.held());
        struct stat made {};
        ASSERT_EQ(::stat(QFile::encodeName(folder + sys::kPayrollDataUse).constData(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, c.file);
    }
}

// What stands in the use file's place and is no plain file is refused, named, and no use is held.
TEST(FolderUse, AFolderOrALinkInPlaceOfItsFileIsRefusedNamed) {
    QTemporaryDir carpeta;
    const QString folder = carpeta.path() + '/';
    const QString file = folder + sys::kPayrollDataUse;
    const struct {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"folder", [&] { return QDir().mkdir(file); }},
        {"link",
         [&] { return QFile(folder + "otro").open(QIODevice::WriteOnly) && QFile::link("otro", file); }},
        {"link to nothing", [&] { return QFile::link("nada", file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(file).removeRecursively();
        QFile::remove(file);
        ASSERT_TRUE(c.make());
        const FolderUse use(folder, sys::kPayrollDataUse, FolderUse::Mode::Shared);
        EXPECT_FALSE(use.held());
        EXPECT_FALSE(use.heldByAnother());
        EXPECT_TRUE(use.failure().contains(file)) << use.failure().toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder + "nada"));
}

} // namespace
