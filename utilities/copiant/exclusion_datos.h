#pragma once

#include "platform/files/folder_lock.h"
#include "platform/system/folder_use.h"

#include <QString>
#include <optional>

namespace copiant {

// The file of the data folder that the backup program holds alone while it runs: one copy at a time uses a
// data folder.
inline constexpr const char* kUsoCopias = "COPIANT.USO";

// A restore, a repair or a compaction changes databases that payroll programs hold open while they run, on
// this machine or on the others that share the data folder: each runs under the data folder's lock and only
// while no payroll program uses the folder (each holds the folder's use while it runs). Held for the
// operation's length, which runs no outside program.
class ExclusionDatos {
public:
    // Takes the lock and the use of `carpetaDatos` (nothing when there is no such folder: a repair still
    // runs); raises 70 asking to close the payroll program when one uses the folder ("Cierre el programa de
    // nóminas antes de " followed by `accion`, "restaurar", and where).
    ExclusionDatos(const QString& carpetaDatos, const QString& accion);

    // The same check, holding nothing: what the user is told before being asked anything.
    static void Comprueba(const QString& carpetaDatos, const QString& accion);

private:
    std::optional<files::FolderLock> cerrojo_;
    std::optional<sys::FolderUse> uso_;
};

} // namespace copiant
