/*
 * Checks which drives a DriveListBox offers for a given DriveMap, and how choosing one drives a
 * DirListBox. The folders are real ones under a temporary root, which the fixture also makes the
 * program folder. The two lists are not linked by themselves: a Change handler in the test copies
 * the chosen folder across.
 */
#include "platform/files/drive_map.h"
#include "platform/files/folders.h"
#include "platform/forms/drive_list.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/ventana.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace forms;

namespace {

class DriveListTest : public testing::Test {
protected:
    DriveListTest() {
        files::setProgramFolder(root.path());
        QDir(root.path()).mkpath("DATOS");
        QDir(root.path()).mkpath("disquete/NOMINAS");
        QDir(root.path()).mkpath("otra");
        window.add({Tipo::DriveListBox, "Drive1", -1, 0, 0, 3000, 300});
        window.add({Tipo::DirListBox, "Dir1", -1, 0, 400, 3000, 2000});
    }
    // The program folder is shared by the whole process, so it is cleared for the tests that run
    // later.
    ~DriveListTest() override { files::setProgramFolder({}); }
    // The slash at the end matters, because the list shows folders with it.
    QString folder(const QString& name) const { return root.filePath(name) + u'/'; }
    DriveListBox& drives() { return window.get<DriveListBox>("Drive1"); }
    QStringList items() {
        QStringList all;
        for (int i = 0; i < drives().ListCount(); ++i) all << drives().List(i);
        return all;
    }

    QTemporaryDir root;
    Ventana window{"MDir"};
};

TEST_F(DriveListTest, ListsTheMappedLettersAndTheDataFolderDrive) {
    const QString data = files::dataFolder();
    // Letters come out in lower case and in alphabetical order, however they were mapped: 'b' then
    // 'A' lists a, b and then c for the data folder.
    const struct {
        std::vector<std::pair<char, QString>> mapped;
        QStringList expected;
    } cases[] = {
        {{}, {"c: [" + data + "]"}},
        {{{'b', "otra"}, {'A', "disquete"}},
         {"a: [" + folder("disquete") + "]", "b: [" + folder("otra") + "]", "c: [" + data + "]"}},
        // A letter the settings took leaves the data folder the next one.
        {{{'C', "otra"}}, {"c: [" + folder("otra") + "]", "d: [" + data + "]"}},
    };
    // All cases go through the same control, so each SetDrives must replace the earlier items, not
    // add to them.
    for (const auto& c : cases) {
        files::DriveMap map;
        for (const auto& [letter, name] : c.mapped) map.setFolder(QChar(letter), folder(name));
        drives().SetDrives(map);
        EXPECT_EQ(items(), c.expected);
        EXPECT_EQ(drives().Drive(), c.expected.last()) << "the data folder's drive is chosen";
        EXPECT_EQ(drives().Folder(), data);
    }
}

TEST_F(DriveListTest, ChoosingADriveRaisesChangeAndTheFolderListFollows) {
    files::DriveMap map;
    map.setFolder('A', folder("disquete"));
    drives().SetDrives(map);
    auto& dir = window.get<DirListBox>("Dir1");
    int changes = 0;
    // Attached after SetDrives, so the choice made while filling the list is not counted.
    window.on("Drive1", Evento::Change, [&](EventArgs&) {
        ++changes;
        dir.SetPath(drives().Folder());
    });

    drives().SetDrive("A:");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(drives().Drive(), "a: [" + folder("disquete") + "]");
    // absolutePath drops the final slash, which is the form the folder list reports.
    EXPECT_EQ(dir.Path(), QDir(folder("disquete")).absolutePath());
    EXPECT_EQ(dir.ListCount(), 1);
    EXPECT_TRUE(dir.List(0).endsWith("NOMINAS"));

    drives().setProp("Drive", "a"); // the same drive: no change
    EXPECT_EQ(changes, 1);
    // The list holds a: at 0 and the data folder's c: at 1.
    drives().setCurrentIndex(1); // the user picks the data folder's drive
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dir.Path(), QDir(files::dataFolder()).absolutePath());

    try {
        drives().SetDrive("x:");
        ADD_FAILURE() << "no drive x:";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 68);
    }
    // The refused drive raised an error and no Change, so the count stays at 2.
    EXPECT_EQ(changes, 2);
}

} // namespace
