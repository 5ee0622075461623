/*
 * Runs the engine's repair or compaction of one database while holding an exclusion on the data
 * folder.
 */
#include "utilities/copiant/reparacion.h"

#include "utilities/copiant/exclusion_datos.h"

#include "platform/dao/engine.h"

namespace copiant {

QStringList ReparaBase(const QString& carpetaDatos, const QString& ruta) {
    // Must stay a named object: a temporary would be destroyed before the engine's call starts.
    const ExclusionDatos exclusion(carpetaDatos, QStringLiteral("reparar"));
    return dao::DBEngine::RepairDatabase(ruta);
}

QStringList CompactaBase(const QString& carpetaDatos, const QString& ruta) {
    const ExclusionDatos exclusion(carpetaDatos, QStringLiteral("compactar"));
    return dao::DBEngine::CompactInPlace(ruta);
}

} // namespace copiant
