/*
 * Checks the lookup that turns a path in any case into the spelling found on disk, and the mask
 * search that lists a folder's files. The tests lay out names of known spelling and compare
 * results exactly, so they need a file system that tells case apart.
 */
#include "platform/files/path_lookup.h"
#include "testkit/printers.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(PathLookup, FindsFilesWhateverTheCaseAndKeepsNewNamesAsGiven) {
    testkit::TempProgramFolder folder;
    // With an exact DATOS still there, "DATOS/SUB/A.TXT" could stop at it instead of reaching
    // Datos.
    QDir(folder.programFolder()).rmdir("DATOS");
    folder.writeFile("Datos/EMPRESAS.mdb", "x");
    folder.writeFile("Datos/Sub/a.txt", "x");
    folder.writeFile(QStringLiteral("Datos/Nómina.txt"), "x");
    const QString root = folder.programFolder();

    struct Case {
        const char* asked;
        const char* found;
    };
    // In "datos/NUEVA/Empresas.mdb" the first part becomes Datos; NUEVA is not on disk, so the
    // rest stays as given.
    const Case cases[] = {
        {"datos/Empresas.MDB", "Datos/EMPRESAS.mdb"},
        {"DATOS\\EMPRESAS.MDB", "Datos/EMPRESAS.mdb"},
        {"Datos/EMPRESAS.mdb", "Datos/EMPRESAS.mdb"},
        {"DATOS/SUB/A.TXT", "Datos/Sub/a.txt"},
        {"datos/Nuevo.MDB", "Datos/Nuevo.MDB"},
        {"datos/NUEVA/Empresas.mdb", "Datos/NUEVA/Empresas.mdb"},
        {"DATOS/", "Datos/"},
        {"datos/NÓMINA.TXT", "Datos/Nómina.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(files::findPath(root + c.asked), root + c.found) << c.asked;
}

TEST(PathLookup, ExactSpellingWinsOverOtherCases) {
    testkit::TempProgramFolder folder;
    folder.writeFile("DATOS/a.dat", "lower");
    folder.writeFile("DATOS/A.DAT", "upper");
    const QString data = folder.dataFolder();
    EXPECT_EQ(files::findPath(data + "a.dat"), data + "a.dat");
    EXPECT_EQ(files::findPath(data + "A.DAT"), data + "A.DAT");
    // Both files match here, and the answer must not depend on the order the folder is listed in.
    EXPECT_EQ(files::findPath(data + "a.DAT"), data + "A.DAT");
}

// The masks of the backup groups take the files the original's file system gave them, whatever their case.
TEST(PathLookup, MasksMatchWithoutRegardToCaseEachFileOnce) {
    testkit::TempProgramFolder folder;
    for (const char* name : {"n0000101.mdb", "NOM00001.MDB", "Doc00001.mdb", "PAR00001.DAT", "EMPRESAS.MDB",
                             "leeme", ".N0000101.MDB.0000000000abc"})
        folder.writeFile(QStringLiteral("DATOS/") + name, "x");
    // This fits N*.MDB but is expected nowhere: the search stays in the one folder, and *.* does
    // not list NUEVA itself.
    folder.writeFile("DATOS/NUEVA/N0000102.MDB", "x");
    const struct {
        QStringList masks;
        // Sorted by name without regard to case, not by mask. NOM00001.MDB fits both N*.MDB and
        // nom*.* and comes once.
        QStringList found;
    } cases[] = {
        {{"N*.MDB"}, {"n0000101.mdb", "NOM00001.MDB"}},
        {{"N*.MDB", "DOC*.MDB", "PAR*.DAT", "nom*.*"},
         {"Doc00001.mdb", "n0000101.mdb", "NOM00001.MDB", "PAR00001.DAT"}},
        {{"*.*"}, {"Doc00001.mdb", "EMPRESAS.MDB", "leeme", "n0000101.mdb", "NOM00001.MDB", "PAR00001.DAT"}},
        {{"empresas.mdb"}, {"EMPRESAS.MDB"}},
        {{"E0000701.MDB"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::filesMatching(folder.dataFolder(), c.masks), c.found)
            << c.masks.join(' ').toStdString();
}

TEST(PathLookup, OriginalSeparatorsAreConverted) {
    EXPECT_EQ(files::fromOriginalPath("DATOS\\SUB\\X.DAT"), QStringLiteral("DATOS/SUB/X.DAT"));
    EXPECT_EQ(files::fromOriginalPath("/tmp/x"), QStringLiteral("/tmp/x"));
}

} // namespace
