#include "platform/dao/dao.h"
#include "store/schema/table_schema.h"
#include "store/templates/template_builder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace templates {
namespace {

const QString kSources = QStringLiteral(TOVEL_TEMPLATE_SOURCES);

class TemplateBuilder : public ::testing::TestWithParam<const char*> {};

// Every source row is in its table, field by field, and the fields the source leaves out hold empty text.
TEST_P(TemplateBuilder, EveryTableHoldsExactlyItsSourceRows) {
    QTemporaryDir dir;
    const QString year = GetParam();
    const auto tables = readTemplateSources({kSources + "/common", kSources + "/" + year});
    const QString file = dir.filePath("TNOMINA" + year.right(2) + ".MDB");
    buildTemplateDatabase(tables, file);
    const auto db = dao::DBEngine::OpenDatabase(file);
    EXPECT_EQ(db->TableDefs().Count(), int(tables.size()));
    for (const TemplateTable& t : tables) {
        SCOPED_TRACE(t.name.toStdString());
        const schema::TableSchema& schema = *schemaOf(t.name);
        const auto rows = db->OpenRecordset(schema.name, dao::dbOpenTable);
        ASSERT_EQ(rows->RecordCount(), long(t.rows.size()));
        size_t r = 0;
        for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext(), ++r)
            for (int f = 0; f < schema.fieldCount(); ++f) {
                const rt::Variant value = rows->value(f);
                ASSERT_FALSE(value.isNull()) << "row " << r << " field " << f;
                ASSERT_EQ(value.toString(), f < t.rows[r].size() ? t.rows[r][f] : QString()) << r << " " << f;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Years, TemplateBuilder, ::testing::Values("2001", "2002"));

TEST(TemplateBuilderChecks, ATableThatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath("TNOMINA09.MDB");
    EXPECT_THROW(buildTemplateDatabase({{"Calles", {{"CL", "UNA CALLE DEMASIADO LARGA"}}}}, file),
                 SourceError);
    EXPECT_FALSE(QFile::exists(file));
}

// The folder the template goes to is no data folder: it is left with the template alone, no lock file and
// no work folder, and a template already there is replaced.
TEST(TemplateBuilderChecks, TheTargetFolderIsLeftWithTheNewTemplateAlone) {
    QTemporaryDir dir;
    const QString file = dir.filePath("TNOMINA09.MDB");
    QFile viejo(file);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("not a database");
    viejo.close();
    buildTemplateDatabase({{"Calles", {{"CL", "CALLE"}}}}, file);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"TNOMINA09.MDB"});
    EXPECT_EQ(dao::DBEngine::OpenDatabase(file)->OpenRecordset("Calles", dao::dbOpenTable)->RecordCount(), 1);
}

} // namespace
} // namespace templates
