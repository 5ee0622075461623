#pragma once

#include "platform/files/folder_lock.h"

#include <QString>
#include <optional>

namespace copiant {

// A restore, a repair or a compaction changes databases that the payroll program holds open while it runs:
// each runs under the data folder's lock and only while the payroll program's lock file is free. Held for the
// operation's length.
class ExclusionDatos {
public:
    // Takes the lock of `carpetaDatos` (none when there is no such folder: a repair still runs); raises 70
    // asking to close the payroll program when it is running
    // ("Cierre el programa de nóminas antes de " followed by `accion`, "restaurar").
    ExclusionDatos(const QString& carpetaDatos, const QString& accion);

private:
    std::optional<files::FolderLock> cerrojo_;
};

} // namespace copiant
