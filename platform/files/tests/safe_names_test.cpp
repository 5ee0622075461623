/*
 * Checks how a name given as text becomes a path inside a folder, or raises error 52. plainNameIn
 * takes a single name, while relativePathIn also takes subfolders. Names that both must refuse
 * share one list, and the separator cases are tested apart because there the two differ.
 */
#include "platform/files/safe_names.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

const QString folder = QStringLiteral("/data/DATOS/");

TEST(SafeNames, PlainNamesStayInTheirFolder) {
    struct Case {
        const char* name;
        const char* path;
    };
    // Trailing spaces and a trailing dot are dropped, but a leading dot stays, so ".oculto" keeps
    // its name.
    const Case cases[] = {
        {"EMPRESAS.MDB", "/data/DATOS/EMPRESAS.MDB"},
        {"NOM00012.LAY  ", "/data/DATOS/NOM00012.LAY"},
        {"X.", "/data/DATOS/X"},
        {"Nómina enero.txt", "/data/DATOS/Nómina enero.txt"},
        {".oculto", "/data/DATOS/.oculto"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::plainNameIn(folder, QString::fromUtf8(c.name)), QString::fromUtf8(c.path)) << c.name;
    // A folder given without its final slash gets one.
    EXPECT_EQ(files::plainNameIn("/data/DATOS", "X"), QStringLiteral("/data/DATOS/X"));
}

TEST(SafeNames, NamesThatLeaveTheFolderOrAreNoNamesRaiseBadFileName) {
    const char* refused[] = {"../x",  "..",    ".",     "...", ". .",  "/etc/passwd",
                             "..\\x", "C:x",   "C:\\x", "x*",  "x?",   "a|b",
                             "<x>",   "\"x\"", "",      "   ", "a\tb", "a\nb"};
    for (const char* name : refused) {
        EXPECT_RAISES(files::plainNameIn(folder, name), 52) << name;
        EXPECT_RAISES(files::relativePathIn(folder, name), 52) << name;
    }
    EXPECT_RAISES(files::plainNameIn(folder, "a/b"), 52);
    EXPECT_RAISES(files::plainNameIn(folder, "a\\b"), 52);
}

TEST(SafeNames, RelativePathsMayHoldFoldersButNeverClimbOut) {
    EXPECT_EQ(files::relativePathIn(folder, "SUB\\X.DAT"), QStringLiteral("/data/DATOS/SUB/X.DAT"));
    EXPECT_EQ(files::relativePathIn(folder, "a/b"), QStringLiteral("/data/DATOS/a/b"));
    // "SUB/../x" would end inside the folder, yet the ".." part alone refuses it. Leading, doubled
    // and trailing separators are refused too.
    for (const char* path : {"SUB\\..\\..\\x", "SUB/../x", "\\x", "SUB\\\\X", "SUB\\", "/"})
        EXPECT_RAISES(files::relativePathIn(folder, path), 52) << path;
}

} // namespace
