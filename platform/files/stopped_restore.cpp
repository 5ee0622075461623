/*
 * Runs two clean-up steps in order, completing the placement and then removing abandoned run
 * folders, and turns what both report into one message. At most one opening sentence tells how the
 * restore ended, and the notices of what was set aside follow it.
 */
#include "stopped_restore.h"

#include "folder_placement.h"
#include "run_folder.h"

#include <QDir>
#include <algorithm>

namespace files {

QString completeStoppedRestore(const QString& dataFolder) {
    const StoppedPlacement placed = completePlacement(dataFolder);
    const QStringList removed = removeAbandonedRunFolders(dataFolder);
    const QString folder = QDir::toNativeSeparators(dataFolder);
    QStringList told = placed.setAside;
    // A restore puts its files in place only once its extraction folder is gone: a note found means it had
    // begun, an extraction folder or a full work folder that it had not.
    const bool extraction = std::any_of(removed.begin(), removed.end(), [](const QString& name) {
        // A removed folder with this prefix is the sign used below of a restore that stopped while
        // still extracting.
        return name.startsWith(QLatin1String(kRestoreExtraction));
    });
    // The order of the cases matters: with `begun` set and an extraction folder also removed, the
    // mixed state is told, never that no file had been placed.
    if (!placed.finished.isEmpty())
        told.prepend(QStringLiteral("Una restauración de copias de seguridad que se detuvo a medias se ha "
                                    "terminado ahora: ya están en %1 los ficheros que restauraba:\n  %2")
                         .arg(folder, placed.finished.join(QStringLiteral("\n  "))));
    else if (placed.begun)
        told.prepend(
            QStringLiteral("Una restauración de copias de seguridad que se detuvo a medias no se puede "
                           "terminar ni deshacer: %1 tiene ficheros de la copia y de antes de ella, "
                           "que se dicen a continuación. Repítala para que todos sean de la misma "
                           "copia.")
                .arg(folder));
    else if (placed.undone || extraction)
        told.prepend(QStringLiteral("Una restauración de copias de seguridad que se detuvo a medias se ha "
                                    "deshecho ahora: no había puesto ningún fichero en %1, que sigue como "
                                    "estaba antes de ella. Repítala si la necesita.")
                         .arg(folder));
    // An empty list joins to an empty string, while set-aside notices alone still give text.
    return told.join(u'\n');
}

} // namespace files
