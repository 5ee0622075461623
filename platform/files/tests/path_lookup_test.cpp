#include "platform/files/path_lookup.h"
#include "testkit/printers.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(PathLookup, FindsFilesWhateverTheCaseAndKeepsNewNamesAsGiven) {
    testkit::TempProgramFolder folder;
    QDir(folder.programFolder()).rmdir("DATOS");
    folder.writeFile("Datos/EMPRESAS.mdb", "x");
    folder.writeFile("Datos/Sub/a.txt", "x");
    folder.writeFile(QStringLiteral("Datos/Nómina.txt"), "x");
    const QString root = folder.programFolder();

    struct Case {
        const char* asked;
        const char* found;
    };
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
    EXPECT_EQ(files::findPath(data + "a.DAT"), data + "A.DAT");
}

TEST(PathLookup, OriginalSeparatorsAreConverted) {
    EXPECT_EQ(files::fromOriginalPath("DATOS\\SUB\\X.DAT"), QStringLiteral("DATOS/SUB/X.DAT"));
    EXPECT_EQ(files::fromOriginalPath("/tmp/x"), QStringLiteral("/tmp/x"));
}

} // namespace
