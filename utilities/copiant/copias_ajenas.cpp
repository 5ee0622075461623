/*
 * Sorts out archives of the drive folder by one test of the path, which the listing applies to
 * each archive found and the notice takes as already made.
 */
#include "utilities/copiant/copias_ajenas.h"

#include "utilities/copiant/uso_unidad.h"

#include "platform/files/path_lookup.h"
#include "platform/files/shared_access.h"

#include <QDir>
#include <QFileInfo>

namespace copiant {

bool CopiaDeLaUnidad(const QString& ruta) {
    return files::ofFoldersUsers(ruta);
}

QStringList CopiasAjenas(const QString& carpetaUnidad) {
    QStringList ajenas;
    // The masks are those of the drive's own notes, so files of other names are passed over. Names
    // are joined straight to the folder, which must therefore end in a separator.
    for (const QString& nombre : files::filesMatching(carpetaUnidad, NotasUnidad().ownNames))
        if (!CopiaDeLaUnidad(carpetaUnidad + nombre)) ajenas << carpetaUnidad + nombre;
    return ajenas;
}

QString AvisoCopiasAjenas(const QString& carpetaUnidad, const QStringList& ajenas) {
    if (ajenas.isEmpty()) return {};
    QStringList cuales;
    for (const QString& ruta : ajenas)
        cuales << QStringLiteral("%1, del usuario %2").arg(QFileInfo(ruta).fileName(), files::ownerOf(ruta));
    return QStringLiteral("No ha hecho ningún usuario de la carpeta %1 estas copias, que no se ofrecen ni se "
                          "restauran:\n  %2")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(carpetaUnidad)), cuales.join(QStringLiteral("\n  ")));
}

} // namespace copiant
