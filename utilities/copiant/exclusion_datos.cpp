#include "utilities/copiant/exclusion_datos.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>

namespace copiant {
namespace {

// A use not taken is refused whatever the reason: one that cannot be taken tells nothing of the payroll
// programs that may be writing.
void exige(const sys::FolderUse& uso, const QString& carpetaDatos, const QString& accion) {
    if (uso.held()) return;
    if (uso.heldByAnother())
        throw rt::Error(
            70, QStringLiteral("Cierre el programa de nóminas antes de %1, en este equipo y en los que "
                               "comparten la carpeta de datos %2.")
                    .arg(accion, QDir::toNativeSeparators(carpetaDatos)));
    throw rt::Error(70,
                    QStringLiteral("No se puede %1: no se sabe si el programa de nóminas usa la carpeta de "
                                   "datos %2, pues no se puede tomar su uso (%3).")
                        .arg(accion, QDir::toNativeSeparators(carpetaDatos), uso.failure()));
}

} // namespace

ExclusionDatos::ExclusionDatos(const QString& carpetaDatos, const QString& accion) {
    if (!QFileInfo(carpetaDatos).isDir()) return;
    // The lock first: a payroll program that starts meanwhile holds its use and waits for the lock, and this
    // use is only tried, so neither waits for the other.
    cerrojo_.emplace(carpetaDatos);
    uso_.emplace(carpetaDatos, QString::fromLatin1(sys::kPayrollDataUse), sys::FolderUse::Mode::Exclusive);
    exige(*uso_, carpetaDatos, accion);
}

void ExclusionDatos::Comprueba(const QString& carpetaDatos, const QString& accion) {
    if (!QFileInfo(carpetaDatos).isDir()) return;
    exige(sys::FolderUse(carpetaDatos, QString::fromLatin1(sys::kPayrollDataUse),
                         sys::FolderUse::Mode::Exclusive),
          carpetaDatos, accion);
}

} // namespace copiant
