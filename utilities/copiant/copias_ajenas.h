#pragma once

#include <QString>
#include <QStringList>

namespace copiant {

// Whether an archive of the drive folder is of the folder's users (files::ofFoldersUsers): only such archives
// are offered and restored. One that an account outside them put in a drive open to all is no backup of
// theirs, whatever its name says.
bool CopiaDeLaUnidad(const QString& ruta);

// The archives of the drive folder, by the names of its groups' and companies' archives, that are not.
QStringList CopiasAjenas(const QString& carpetaUnidad);

// The sentence that tells such archives (paths), each by its name and whose it is; empty when there is none.
QString AvisoCopiasAjenas(const QString& carpetaUnidad, const QStringList& ajenas);

} // namespace copiant
