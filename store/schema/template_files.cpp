#include "store/schema/template_files.h"

#include "platform/files/folder_lock.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace schema {

QString ficheroEnDatos(const QString& rutaDatos, const QString& fichero) {
    const QString path = files::findPath(rutaDatos + fichero);
    return QFileInfo(path).isFile() ? path : QString();
}

QStringList InstalaPlantillas(const QString& carpetaPlantillas, const QString& rutaDatos) {
    QStringList copiadas;
    const QStringList plantillas =
        QDir(carpetaPlantillas).entryList({"TNOMINA*.MDB", "*.DAT"}, QDir::Files, QDir::Name);
    // With every one in place nothing is written, and the folder's lock is not taken: a data folder that may
    // only be read opens.
    const auto falta = [&](const QString& nombre) { return ficheroEnDatos(rutaDatos, nombre).isEmpty(); };
    if (std::none_of(plantillas.begin(), plantillas.end(), falta)) return copiadas;
    const files::FolderLock cerrojo(rutaDatos);
    for (const QString& nombre : plantillas) {
        if (!falta(nombre)) continue;
        QFile origen(QDir(carpetaPlantillas).filePath(nombre));
        if (!origen.open(QIODevice::ReadOnly)) continue;
        // Copied under a name of its own and renamed whole: a copy cut short never passes for the template.
        files::PosixFile copia = files::PosixFile::createBeside(rutaDatos + nombre);
        copia.writeAt(0, origen.readAll());
        if (!copia.placeAt(rutaDatos + nombre)) continue;
        copia.close();
        QFile(rutaDatos + nombre)
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        copiadas << nombre;
    }
    return copiadas;
}

} // namespace schema
