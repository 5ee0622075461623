#include "store/templates/template_builder.h"

#include "store/schema/table_builder.h"

#include "platform/files/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

namespace templates {

void buildTemplateDatabase(const std::vector<TemplateTable>& tables, const QString& path) {
    for (const TemplateTable& table : tables)
        if (const QStringList problems = problemsWith(table); !problems.isEmpty())
            throw SourceError(problems.join('\n').toStdString());
    // The table routines take the data-folder lock of the folder they build in: a work folder of its own
    // takes it, not the target's folder (the program's "plantillas" is no data folder).
    const QFileInfo target(path);
    const QTemporaryDir obra(target.absolutePath() + "/.plantilla-XXXXXX");
    if (!obra.isValid()) rt::raise(75);
    const QString construida = obra.filePath(target.fileName());
    // Build failures surface as exceptions here, not as error boxes.
    store::AvisosQueLanzan avisos;
    store::Sesion s;
    s.RutaDatos = obra.path() + "/";
    s.avisos = &avisos;
    dao::DBEngine::CreateDatabase(construida, dao::dbLangGeneral)->Close();
    for (const TemplateTable& table : tables) {
        const schema::TableSchema& schema = *schemaOf(table.name);
        schema::ConstruyeTabla(s, target.fileName(), schema);
        const auto rows = s.MiBD->OpenRecordset(schema.name, dao::dbOpenTable);
        for (const QStringList& row : table.rows) {
            rows->AddNew();
            for (int f = 0; f < schema.fieldCount(); ++f)
                rows->setValue(f, f < row.size() ? row[f] : QString(""));
            rows->Update();
        }
    }
    s.MiBD->Close();
    if (std::rename(QFile::encodeName(construida).constData(), QFile::encodeName(path).constData()) != 0)
        files::raiseFileError(errno, path);
}

} // namespace templates
