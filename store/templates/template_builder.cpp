#include "store/templates/template_builder.h"

#include "store/schema/table_builder.h"

#include <QFile>
#include <QFileInfo>

namespace templates {

namespace {

// Build failures surface as exceptions here, not as error boxes.
class Raise : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { throw error; }
};

} // namespace

void buildTemplateDatabase(const std::vector<TemplateTable>& tables, const QString& path) {
    for (const TemplateTable& table : tables)
        if (const QStringList problems = problemsWith(table); !problems.isEmpty())
            throw SourceError(problems.join('\n').toStdString());
    QFile::remove(path);
    const QFileInfo file(path);
    Raise raise;
    store::Sesion s;
    s.RutaDatos = file.absolutePath() + "/";
    s.avisos = &raise;
    dao::DBEngine::CreateDatabase(path, dao::dbLangGeneral)->Close();
    for (const TemplateTable& table : tables) {
        const schema::TableSchema& schema = *schemaOf(table.name);
        schema::ConstruyeTabla(s, file.fileName(), schema);
        const auto rows = s.MiBD->OpenRecordset(schema.name, dao::dbOpenTable);
        for (const QStringList& row : table.rows) {
            rows->AddNew();
            for (int f = 0; f < schema.fieldCount(); ++f)
                rows->setValue(f, f < row.size() ? row[f] : QString(""));
            rows->Update();
        }
    }
    s.MiBD->Close();
}

} // namespace templates
