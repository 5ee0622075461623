#include "platform/files/drive_map.h"
#include "platform/files/drive_settings.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(DriveMap, DriveLettersNameFilesInTheirFolders) {
    testkit::TempProgramFolder folder;
    folder.writeFile("disquete/DISCO.TXT", "x");
    const QString a = folder.programFolder() + "disquete/";
    const QString b = folder.programFolder() + "b";
    files::DriveMap drives;
    drives.setFolder('a', a);
    drives.setFolder('B', b);

    struct Case {
        const char* original;
        QString local;
    };
    const Case cases[] = {
        {"A:\\DISCO.TXT", a + "DISCO.TXT"},
        {"a:/disco.txt", a + "DISCO.TXT"},
        {"A:DISCO.TXT", a + "DISCO.TXT"},
        {"A:\\NUEVO.TXT", a + "NUEVO.TXT"},
        {"A:\\", a},
        {"b:\\SUB\\F.TXT", b + "/SUB/F.TXT"},
        {"DATOS\\X.DAT", "DATOS/X.DAT"},
    };
    for (const Case& c : cases) EXPECT_EQ(drives.resolve(c.original), c.local) << c.original;
    EXPECT_EQ(drives.folder('A'), a);
}

TEST(DriveMap, UnmappedLetterIsAnUnavailableDeviceAndClimbingOutIsRefused) {
    files::DriveMap drives;
    drives.setFolder('A', "/media/floppy");
    EXPECT_RAISES(drives.resolve("B:\\X.TXT"), 68);
    EXPECT_RAISES(drives.resolve("A:\\..\\X.TXT"), 52);
    EXPECT_RAISES(drives.resolve("A:\\SUB\\..\\..\\X.TXT"), 52);

    drives.setFolder('a', "");
    EXPECT_RAISES(drives.resolve("A:\\X.TXT"), 68);
    EXPECT_EQ(drives.folder('A'), QString());
}

// A fresh install gives A and B folders under the user's documents, made only as one is used; the settings
// file beside the program gives the letters others, and the program keeps a folder chosen there. A key that
// is no letter is not a drive.
TEST(DriveMap, SettingsFileGivesTheLettersTheirFolders) {
    testkit::TempProgramFolder folder;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const files::DriveMap nuevas = files::configuredDrives();
    EXPECT_EQ(nuevas.folder('A'), documentos + "/Tovel/Disquete A/");
    EXPECT_EQ(nuevas.folder('b'), documentos + "/Tovel/Disquete B/");
    EXPECT_EQ(nuevas.folder('C'), QString());
    files::DriveMap elegidas;
    elegidas.setFolder('A', folder.programFolder() + "montaje");
    files::makeDefaultDriveFolder(elegidas, 'A');
    EXPECT_FALSE(QFileInfo::exists(folder.programFolder() + "montaje")) << "a folder chosen is never made";

    files::setConfiguredDrive('a', folder.programFolder() + "elegida/");
    EXPECT_EQ(files::configuredDrives().folder('A'), folder.programFolder() + "elegida/");
    EXPECT_EQ(files::configuredDrives().folder('B'), documentos + "/Tovel/Disquete B/");

    folder.writeFile(files::kDrivesFile, "[Unidades]\nA=/media/disquete\nb=/srv/b\nAB=/x\n");
    const files::DriveMap drives = files::configuredDrives();
    EXPECT_EQ(drives.folder('A'), "/media/disquete/");
    EXPECT_EQ(drives.folder('B'), "/srv/b/");
    EXPECT_EQ(drives.resolve("A:X"), "/media/disquete/X");
    EXPECT_RAISES(drives.resolve("C:X"), 68);
}

// A diskette file: the drive letter of the settings, its folder there (made when it is the default), the
// name inside it; no letter, no folder or no diskette are told by their errors.
TEST(DriveMap, DiskettePathTellsWhyADriveCannotTakeTheFile) {
    testkit::TempProgramFolder folder;
    files::DriveMap drives = files::configuredDrives();
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(files::diskettePath(drives, "b ", "RT2001"), documentos + "/Tovel/Disquete B/RT2001");
    EXPECT_TRUE(QFileInfo(documentos + "/Tovel/Disquete B").isDir());
    EXPECT_RAISES(files::diskettePath(drives, "B", "..\\RT2001"), 52);
    EXPECT_RAISES(files::diskettePath(drives, " ", "RT2001"), 68);
    EXPECT_RAISES(files::diskettePath(drives, "C", "RT2001"), 68);
    drives.setFolder('A', folder.programFolder() + "sin disquete");
    EXPECT_RAISES(files::diskettePath(drives, "A", "RT2001"), 71);
    EXPECT_FALSE(QFileInfo::exists(folder.programFolder() + "sin disquete"));
}

} // namespace
