#include "platform/system/folder_use.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    // A file that cannot be made is no sign of another program.
    const FolderUse sinCarpeta(folder + "no existe/", sys::kPayrollDataUse, FolderUse::Mode::Exclusive);
    EXPECT_FALSE(sinCarpeta.held());
    EXPECT_FALSE(sinCarpeta.heldByAnother());
}

} // namespace
