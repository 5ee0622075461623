/*
 * Checks how the program folder and the data folder below it are worked out, made and refused. The
 * program folder is one setting for the whole process and the data folder follows from it, so the
 * first test ends by setting it back.
 */
#include "platform/files/folders.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(Folders, ProgramFolderIsTheExecutablesUnlessSetOtherwise) {
    const QString own = files::programFolder();
    EXPECT_TRUE(own.endsWith('/'));
    EXPECT_TRUE(QFileInfo(own + "files_tests").isExecutable());
    EXPECT_EQ(files::dataFolder(), own + "DATOS/");

    // Backslashes become slashes and a closing slash is added, so a file name can be appended
    // directly.
    files::setProgramFolder("/opt\\tovel");
    EXPECT_EQ(files::programFolder(), QStringLiteral("/opt/tovel/"));
    EXPECT_EQ(files::dataFolder(), QStringLiteral("/opt/tovel/DATOS/"));
    files::setProgramFolder("");
    EXPECT_EQ(files::programFolder(), own);
}

TEST(Folders, DataFolderIsMadeOnRequestAndFoundWhateverItsCase) {
    testkit::TempProgramFolder folder;
    // rmdir removes only an empty folder, so this comes before anything is written there.
    QDir(folder.programFolder()).rmdir("DATOS");
    EXPECT_EQ(files::ensureDataFolder(), folder.programFolder() + "DATOS/");
    EXPECT_TRUE(QFileInfo(folder.dataFolder()).isDir());
    EXPECT_EQ(files::ensureDataFolder(), folder.programFolder() + "DATOS/");

    QDir(folder.programFolder()).rename("DATOS", "datos");
    EXPECT_EQ(files::dataFolder(), folder.programFolder() + "datos/");
    EXPECT_EQ(files::ensureDataFolder(), folder.programFolder() + "datos/");
}

TEST(Folders, DataFolderThatCannotBeMadeRaisesThePathErrors) {
    testkit::TempProgramFolder folder;
    files::setProgramFolder(folder.programFolder() + "missing");
    EXPECT_RAISES(files::ensureDataFolder(), 76);

    // A plain file holds the name DATOS: 75, not the 76 of a missing parent.
    files::setProgramFolder(folder.programFolder() + "plain");
    folder.writeFile("plain/DATOS", "not a folder");
    EXPECT_RAISES(files::ensureDataFolder(), 75);
}

} // namespace
