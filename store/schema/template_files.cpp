#include "store/schema/template_files.h"

#include "platform/files/path_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace schema {

QString ficheroEnDatos(const QString& rutaDatos, const QString& fichero) {
    const QString path = files::findPath(rutaDatos + fichero);
    return QFileInfo(path).isFile() ? path : QString();
}

QStringList InstalaPlantillas(const QString& carpetaPlantillas, const QString& rutaDatos) {
    QStringList copiadas;
    const QStringList plantillas =
        QDir(carpetaPlantillas).entryList({"TNOMINA*.MDB"}, QDir::Files, QDir::Name);
    for (const QString& nombre : plantillas) {
        if (!ficheroEnDatos(rutaDatos, nombre).isEmpty()) continue;
        if (QFile::copy(QDir(carpetaPlantillas).filePath(nombre), rutaDatos + nombre)) {
            QFile(rutaDatos + nombre)
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            copiadas << nombre;
        }
    }
    return copiadas;
}

} // namespace schema
