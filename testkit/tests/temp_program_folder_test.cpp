/*
 * Checks that a temporary program folder takes the place of the one in use, serves its file
 * helpers, and on destruction is deleted and gives the earlier folder back. An inner block ends
 * the object's life inside the test, so that what it leaves can be examined.
 */
#include "testkit/temp_program_folder.h"

#include "platform/files/folders.h"
#include "platform/system/program_commands.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(TempProgramFolder, IsTheProgramFolderWhileItLivesAndLeavesNothingBehind) {
    const QString before = files::programFolder();
    // Kept outside the block, because the path is needed once the object is gone.
    QString folder;
    {
        testkit::TempProgramFolder temp;
        folder = temp.programFolder();
        EXPECT_TRUE(folder.startsWith(QDir::tempPath()));
        EXPECT_EQ(files::programFolder(), folder);
        EXPECT_EQ(files::dataFolder(), temp.dataFolder());
        EXPECT_TRUE(QFileInfo(temp.dataFolder()).isDir());

        // SUB does not exist yet, so this also covers the making of missing folders.
        temp.writeFile("DATOS/SUB/X.DAT", "abc");
        EXPECT_EQ(temp.readFile("DATOS/SUB/X.DAT"), QByteArray("abc"));
        EXPECT_TRUE(temp.exists("DATOS/SUB/X.DAT"));
        EXPECT_FALSE(temp.exists("DATOS/Y.DAT"));
        EXPECT_TRUE(temp.readFile("DATOS/Y.DAT").isEmpty());

        // A command set by one test program is never read by another one running beside it.
        sys::setProgramCommand(sys::Programa::EditorTexto, "editor-de-prueba");
        EXPECT_TRUE(temp.exists(sys::kProgramsFile));
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(files::programFolder(), before);
}

TEST(TempProgramFolder, EachTestGetsAFolderOfItsOwn) {
    testkit::TempProgramFolder first;
    testkit::TempProgramFolder second;
    EXPECT_NE(first.programFolder(), second.programFolder());
    // The latest one made is in force. They are destroyed in reverse order, so `second` gives back
    // the folder of `first`, and `first` the original.
    EXPECT_EQ(files::programFolder(), second.programFolder());
}

} // namespace
