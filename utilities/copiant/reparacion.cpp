#include "utilities/copiant/reparacion.h"

#include "utilities/copiant/exclusion_datos.h"

#include "platform/dao/engine.h"
#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"

#include <QFileInfo>

namespace copiant {

QStringList ReparaBase(const QString& carpetaDatos, const QString& ruta) {
    const ExclusionDatos exclusion(carpetaDatos, QStringLiteral("reparar"));
    return dao::DBEngine::RepairDatabase(ruta);
}

QStringList CompactaBase(const QString& carpetaDatos, const QString& ruta) {
    const ExclusionDatos exclusion(carpetaDatos, QStringLiteral("compactar"));
    const QString fichero = files::findPath(ruta);
    files::PosixFile::removeAbandoned(QFileInfo(fichero).absolutePath());
    const QString copia = files::PosixFile::freeNameBeside(fichero);
    try {
        const QStringList perdido = dao::DBEngine::CompactDatabase(fichero, copia);
        dao::DBEngine::CheckDatabase(copia);
        files::PosixFile compactada(copia, files::PosixFile::Mode::Update);
        compactada.takeAccessOf(files::PosixFile(fichero, files::PosixFile::Mode::Read));
        compactada.replace(fichero);
        compactada.close();
        return perdido;
    } catch (const rt::Error&) {
        try {
            for (const QString& resto : {copia, copia + QStringLiteral("-journal")})
                if (QFileInfo::exists(resto)) files::removeFile(resto);
        } catch (const rt::Error&) {
            // What stays is removed at the next compaction; the failure told is the compaction's.
        }
        throw;
    }
}

} // namespace copiant
