#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ShellRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The sqlite3 shell on a database, with the program's extension loaded or not.
ShellRun shell(const QString& database, const QString& sql, bool withExtension = true) {
    QStringList arguments{"-batch", "-bail"};
    if (withExtension) arguments << "-cmd" << QStringLiteral(".load %1").arg(TOVEL_SQLITE_EXTENSION);
    QProcess process;
    process.start("sqlite3", arguments << database << sql);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A copy of a shipped database, for a test to read and write.
class ShippedCopy : public ::testing::Test {
protected:
    QString copy(const QString& name) {
        const QString target = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral(TOVEL_SHIPPED_TEMPLATES "/") + name, target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    QTemporaryDir dir;
};

// With the extension, every table of every shipped database reads whole in the order of its first column,
// and every index checks out against the collation; without it, the shell cannot read them.
TEST_F(ShippedCopy, TheShellReadsEveryTableOfEveryShippedDatabase) {
    const QStringList databases = QDir(TOVEL_SHIPPED_TEMPLATES).entryList({"*.MDB"}, QDir::Files);
    ASSERT_FALSE(databases.isEmpty());
    for (const QString& name : databases) {
        SCOPED_TRACE(name.toStdString());
        const QString database = copy(name);
        const ShellRun tables = shell(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
        ASSERT_EQ(tables.exitCode, 0) << tables.errors.toStdString();
        QString reads;
        for (const QString& table : tables.output.split('\n', Qt::SkipEmptyParts))
            reads += QStringLiteral("SELECT count(*) FROM (SELECT * FROM \"%1\" ORDER BY 1);").arg(table);
        const ShellRun reading = shell(database, reads + "PRAGMA integrity_check;");
        EXPECT_EQ(reading.exitCode, 0);
        EXPECT_EQ(reading.errors, "");
        EXPECT_TRUE(reading.output.endsWith("\nok\n")) << reading.output.toStdString();

        const ShellRun without = shell(database, reads, false);
        EXPECT_NE(without.exitCode, 0);
        EXPECT_TRUE(without.errors.contains("no such collation sequence: JETTEXT"))
            << without.errors.toStdString();
    }
}

// The shell writes through the tables' checks, orders texts as the engine does (case never decides, an
// accented letter right after its base letter) and finds a key without regard to case through its index.
TEST_F(ShippedCopy, TheShellOrdersAndFindsTextsAsTheEngineDoes) {
    const ShellRun run =
        shell(copy("TNOMINA01.MDB"),
              "INSERT INTO Calles VALUES ('zz1', 'Alto'), ('zz2', 'álamo'), ('zz3', 'ala');"
              "SELECT campo1 FROM Calles WHERE campo0 LIKE 'zz%' ORDER BY campo1;"
              "SELECT campo1 FROM Calles INDEXED BY \"Calles$Icampo0\" WHERE campo0 = 'cl';");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, "ala\nálamo\nAlto\nCALLE\n");
}

} // namespace
