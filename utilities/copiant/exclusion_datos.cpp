#include "utilities/copiant/exclusion_datos.h"

#include "platform/runtime/error.h"
#include "platform/system/single_instance.h"

#include <QFileInfo>

namespace copiant {

ExclusionDatos::ExclusionDatos(const QString& carpetaDatos, const QString& accion) {
    if (QFileInfo(carpetaDatos).isDir()) cerrojo_.emplace(carpetaDatos);
    // Taken and let go at once: a payroll program that starts meanwhile waits for the data folder's lock
    // before it opens anything.
    sys::SingleInstance nominas(QString::fromLatin1(sys::kMainProgramLock));
    if (!nominas.acquire() && nominas.heldByAnother())
        throw rt::Error(70, QStringLiteral("Cierre el programa de nóminas antes de ") + accion);
}

} // namespace copiant
