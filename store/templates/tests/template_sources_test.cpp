/*
 * Tests the source readers and problemsWith on small inputs. The fixture writes files into a
 * temporary folder of its own for each test, and readTemplateSources reads them back; the schema
 * checks need no files, as their tables are built in memory.
 */
#include "store/templates/template_sources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace templates {
namespace {

class TemplateSourcesTest : public ::testing::Test {
protected:
    // Returns the folder rather than the file, as the reader takes folders; a second call with the
    // same folder adds a file to it.
    QString write(const QString& folder, const QString& name, const QByteArray& text) {
        QDir(dir.path()).mkpath(folder);
        QFile file(dir.filePath(folder + "/" + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return dir.filePath(folder);
    }
    QTemporaryDir dir;
};

TEST_F(TemplateSourcesTest, ReadsRowsAndRecordsSkippingComments) {
    const QString folder = write("a", "Calles.csv", "# street types\nCL;CALLE\n\nAV;AVENIDA;\n");
    // Field 1 is skipped, field 2 is given empty and out of order, and the second record stops at
    // field 1.
    write("a", "IRPF.rec", "# header\n[record]\n0 = 0   # bracket\n3 = 15\n2 =\n[record]\n1 = x\n");
    const auto tables = readTemplateSources({folder});
    // Tables come sorted by file name within a folder, so Calles precedes IRPF.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].name, "Calles");
    ASSERT_EQ(tables[0].rows.size(), 2u);
    EXPECT_EQ(tables[0].rows[1], QStringList({"AV", "AVENIDA", ""}));
    EXPECT_EQ(tables[1].name, "IRPF");
    ASSERT_EQ(tables[1].rows.size(), 2u);
    EXPECT_EQ(tables[1].rows[0], QStringList({"0", "", "", "15"}));
    EXPECT_FALSE(tables[1].rows[0][1].isNull()); // a field not given is empty text, never Null
    EXPECT_EQ(tables[1].rows[1], QStringList({"", "x"}));
}

// Each faulty source has its own folder, so a read can fail only for the fault it is testing.
TEST_F(TemplateSourcesTest, RefusesAmbiguousSources) {
    const QString twice = write("b", "IRPF.rec", "[record]\n3 = 15\n3 = 16\n");
    EXPECT_THROW(readTemplateSources({twice}), SourceError);
    const QString noRecord = write("c", "IRPF.rec", "3 = 15\n");
    EXPECT_THROW(readTemplateSources({noRecord}), SourceError);
    const QString first = write("d", "Calles.csv", "CL;CALLE\n");
    // The name differs from the first only in case, which must still count as the same table.
    const QString second = write("e", "calles.csv", "AV;AVENIDA\n");
    EXPECT_THROW(readTemplateSources({first, second}), SourceError);
}

TEST(TemplateProblems, RowsThatDoNotFitTheirTableAreNamed) {
    struct Case {
        TemplateTable table;
        int problems;
    };
    const Case cases[] = {
        {{"Calles", {{"CL", "CALLE"}, {"AV", "AVENIDA"}}}, 0},
        {{"Calles", {{"CL", "CALLE"}, {"cl", "OTRA"}}}, 1}, // keys compare without case
        {{"Calles", {{"CL", "UNA CALLE MUY LARGA"}}}, 1},   // 19 characters in a field of 15
        {{"Calles", {{"CL", "CALLE", "X"}}}, 1},            // three fields in a table of two
        {{"Calles", {{"", "SIN CLAVE"}}}, 1},               // the primary key is required
        {{"Listados", {{"A"}, {"A"}}}, 0},                  // no primary index: repeats allowed
        {{"Nomina", {{"A"}}}, 1},                           // not a reference table
    };
    // Only the number of problems is compared; their text is printed when a case fails.
    for (const Case& c : cases)
        EXPECT_EQ(problemsWith(c.table).size(), c.problems) << problemsWith(c.table).join('\n').toStdString();
}

} // namespace
} // namespace templates
